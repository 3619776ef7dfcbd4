#include "platform/content/picturestore.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>
#include <QTextDocument>
#include <QThread>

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
} // namespace

QUrl pictureBodyUrl(const QString &name)
{
    return QUrl(QStringLiteral("qvbody:") + QString::fromLatin1(name.toUtf8().toPercentEncoding()));
}

bool isStoredPictureName(const QString &name)
{
    return name.startsWith(kNamePrefix);
}

bool pictureNameTaken(const QTextDocument &doc, const QString &name)
{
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
    if (std::find(std::begin(kShownFormats), std::end(kShownFormats), format) == std::end(kShownFormats))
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

void storePicture(QTextDocument &doc, const QString &name, const PictureBody &body,
                  const QImage &image)
{
    doc.addResource(kPictureBodyResource, pictureBodyUrl(name), QVariant::fromValue(body));
    if (!image.isNull())
        doc.addResource(QTextDocument::ImageResource, QUrl(name), displayResource(image));
}

PictureBody storedPictureBody(const QTextDocument &doc, const QString &name)
{
    const QVariant stored = doc.resource(kPictureBodyResource, pictureBodyUrl(name));
    if (stored.metaType() == QMetaType::fromType<PictureBody>())
        return stored.value<PictureBody>();
    return PictureBody();
}

} // namespace qv::content
