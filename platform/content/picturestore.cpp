#include "platform/content/picturestore.h"

#include "platform/content/contentrecords.h"

#include <QBuffer>
#include <QHash>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>
#include <QTextDocument>
#include <QThread>
#include <memory>

namespace qv::content {

namespace {
const QString kNamePrefix = QStringLiteral("qvpicture:");
const QByteArray kShownFormats[] = {"png", "jpeg", "bmp", "gif"};

// Qt paints a pixmap resource as it is, but converts an image resource on every paint; pixmaps
// exist only on the GUI thread of a GUI application.
QVariant displayResource(const QImage &image)
{
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (app && QThread::currentThread() == app->thread())
        return QPixmap::fromImage(image);
    return image;
}

struct PictureTable {
    QHash<QString, PictureBody> bodies;
    QHash<QString, QVariant> shown;  // a null pixmap for a body that did not decode
    qint64 pixelsLeft = kMaxPicturePixels;
};

// The document's resource provider: Qt asks it for every address it has no resource for.
struct PictureProvider {
    std::shared_ptr<PictureTable> table = std::make_shared<PictureTable>();

    QVariant operator()(const QUrl &url) const
    {
        const QString name = url.toString();
        const auto shown = table->shown.constFind(name);
        if (shown != table->shown.cend())
            return *shown;
        const auto body = table->bodies.constFind(name);
        if (body == table->bodies.cend())
            return QVariant();
        const QImage image = decodePicture(*body, table->pixelsLeft);
        table->pixelsLeft -= qint64(image.width()) * image.height();
        return *table->shown.insert(
            name, image.isNull() ? QVariant(QPixmap()) : displayResource(image));
    }
};

std::shared_ptr<PictureTable> tableOf(QTextDocument &doc)
{
    const QTextDocument::ResourceProvider provider = doc.resourceProvider();
    if (const auto *ours = provider.target<PictureProvider>())
        return ours->table;
    startPictureTable(doc);
    return doc.resourceProvider().target<PictureProvider>()->table;
}

} // namespace

QUrl pictureBodyUrl(const QString &name)
{
    return QUrl(QStringLiteral("qvbody:") + QString::fromLatin1(name.toUtf8().toPercentEncoding()));
}

QString canonicalPictureName(const QString &name)
{
    const QUrl url(name);
    return url.isValid() ? url.toString() : name;
}

bool isStoredPictureName(const QString &name)
{
    return name.startsWith(kNamePrefix);
}

bool pictureNameTaken(const QTextDocument &doc, const QString &name)
{
    // The body first: asking for the image of a stored picture would decode it.
    return doc.resource(kPictureBodyResource, pictureBodyUrl(name)).isValid()
        || doc.resource(QTextDocument::ImageResource, QUrl(name)).isValid();
}

QString newPictureName(const QTextDocument &doc, int *next)
{
    for (;; ++*next) {
        const QString name = kNamePrefix + QString::number(*next);
        if (!pictureNameTaken(doc, name)) {
            ++*next;
            return name;
        }
    }
}

QByteArray normalizedImageFormat(const QByteArray &format)
{
    const QByteArray lower = format.toLower();
    return lower == "jpg" ? QByteArrayLiteral("jpeg") : lower;
}

QImage decodePicture(const PictureBody &body, qint64 maxPixels)
{
    const QByteArray format = normalizedImageFormat(body.format);
    if (std::find(std::begin(kShownFormats), std::end(kShownFormats), format)
        == std::end(kShownFormats))
        return QImage();
    QByteArray bytes = body.bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > maxPixels)
        return QImage();
    return reader.read();
}

void storePicture(QTextDocument &doc, const QString &name, const PictureBody &body)
{
    doc.addResource(kPictureBodyResource, pictureBodyUrl(name), QVariant::fromValue(body));
    const std::shared_ptr<PictureTable> table = tableOf(doc);
    table->bodies.insert(name, body);
    table->shown.remove(name);
}

void startPictureTable(QTextDocument &doc)
{
    doc.setResourceProvider(PictureProvider());
}

PictureBody storedPictureBody(const QTextDocument &doc, const QString &name)
{
    const QVariant stored = doc.resource(kPictureBodyResource, pictureBodyUrl(name));
    if (stored.metaType() == QMetaType::fromType<PictureBody>())
        return stored.value<PictureBody>();
    return PictureBody();
}

} // namespace qv::content
