#include "platform/writers/pdfwriter.h"

#include "platform/writers/documentwriter.h"
#include "platform/writers/pdflinks.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace qv {

void savePdf(const QString &fileName, const QString &title, const std::function<void(QPagedPaintDevice &)> &paint,
             const QList<SheetPlace> &jumps)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("Quirevane"));
        paint(pdf);
        // Empty bytes mean paint never opened a painter, so opening and ending one here writes a
        // one-page file.
        if (bytes.isEmpty())
            QPainter(&pdf).end();  // nothing painted: one empty page, still a PDF file
    }
    resolvePdfJumps(bytes, jumps);
    saveBytes(fileName, bytes);
}

} // namespace qv
