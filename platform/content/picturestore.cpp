#include "platform/content/picturestore.h"

#include "platform/content/contentrecords.h"

#include <QBuffer>
#include <QCache>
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
const QString kBodyPrefix = QStringLiteral("qvbody:");
const QByteArray kShownFormats[] = {"png", "jpeg", "bmp", "gif"};

// Qt paints a pixmap resource as it is, but converts an image resource on every paint; pixmaps
// exist only on the GUI thread of a GUI application.
QVariant displayResource(const QImage &image, bool onGui)
{
    if (onGui)
        return QPixmap::fromImage(image);
    return image;
}

// Pictures decoded for display on the GUI thread, kept across documents by their bytes: a chapter
// shown again, or a picture that several chapters share, is not decoded again. Bounded by the
// memory of the decoded pixels, the pictures used longest ago going first.
QCache<PictureBody, QPixmap> &decodedPictures()
{
    static QCache<PictureBody, QPixmap> cache(kDecodedPictureCacheKilobytes);
    static const bool clearedWithTheApplication = [] {
        qAddPostRoutine([] { cache.clear(); });  // pixmaps go while the application still exists
        return true;
    }();
    Q_UNUSED(clearedWithTheApplication);
    return cache;
}

bool onGuiThread()
{
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    return app && QThread::currentThread() == app->thread();
}

qint64 kilobytesOf(const QPixmap &pixmap)
{
    return std::max<qint64>(1, qint64(pixmap.width()) * pixmap.height() * pixmap.depth() / 8 / 1024);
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
        const bool onGui = onGuiThread();
        if (const QPixmap *decoded = onGui ? decodedPictures().object(*body) : nullptr) {
            // Counted against this document's allowance as if it had been decoded here.
            const qint64 pixels = qint64(decoded->width()) * decoded->height();
            const bool allowed = pixels <= table->pixelsLeft;
            if (allowed)
                table->pixelsLeft -= pixels;
            return *table->shown.insert(name, allowed ? *decoded : QPixmap());
        }
        const QImage image = decodePicture(*body, table->pixelsLeft);
        table->pixelsLeft -= qint64(image.width()) * image.height();
        if (image.isNull())
            return *table->shown.insert(name, QVariant(QPixmap()));
        const QVariant display = displayResource(image, onGui);
        if (onGui) {
            const QPixmap pixmap = display.value<QPixmap>();
            decodedPictures().insert(*body, new QPixmap(pixmap), kilobytesOf(pixmap));
        }
        return *table->shown.insert(name, display);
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

QVariant unreadResource(const QUrl &address)
{
    const QString name = address.toString();
    if (name.startsWith(kNamePrefix) || name.startsWith(kBodyPrefix) || address.scheme() == QLatin1String("data"))
        return QVariant();
    return QByteArray();
}

QUrl pictureBodyUrl(const QString &name)
{
    return QUrl(kBodyPrefix + QString::fromLatin1(name.toUtf8().toPercentEncoding()));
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

QByteArray sniffedImageFormat(const QByteArray &bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return normalizedImageFormat(QImageReader::imageFormat(&buffer));
}

bool isShownImageFormat(const QByteArray &format)
{
    return std::find(std::begin(kShownFormats), std::end(kShownFormats), normalizedImageFormat(format))
        != std::end(kShownFormats);
}

QImage decodePicture(const PictureBody &body, qint64 maxPixels)
{
    const QByteArray format = normalizedImageFormat(body.format);
    if (!isShownImageFormat(format))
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
