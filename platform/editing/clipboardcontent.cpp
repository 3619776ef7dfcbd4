#include "platform/editing/clipboardcontent.h"

#include "platform/content/contentstream.h"
#include "platform/editing/htmlpaste.h"
#include "platform/editing/pictureinsert.h"
#include "platform/ui/nestingguard.h"

#include <QImage>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace qv::editing {

namespace {
QString withoutObjects(QString text)
{
    return text.remove(QChar::ObjectReplacementCharacter);
}

// What insertMime would put in, as nested tables go; pictures and text nest nothing.
content::NestingLoad nestingLoadOf(const QMimeData *mime)
{
    if (mime->hasFormat(kContentMimeType))
        return content::streamNestingLoad(mime->data(kContentMimeType));
    if (!mime->hasHtml())
        return {};
    QTextDocument piece;
    QTextCursor(&piece).insertFragment(QTextDocumentFragment::fromHtml(mime->html()));
    return content::nestingLoad(piece);
}
} // namespace

QMimeData *mimeFromSelection(const QTextCursor &selection)
{
    auto *mime = new QMimeData;
    const QTextDocumentFragment fragment(selection);
    mime->setHtml(fragment.toHtml());
    mime->setText(withoutObjects(fragment.toPlainText()));
    mime->setData(kContentMimeType, SaveRVFSelectionToStream(selection));
    return mime;
}

bool canInsertMime(const QMimeData *mime)
{
    return mime && (mime->hasFormat(kContentMimeType) || mime->hasHtml() || mime->hasImage()
                    || !plainTextOf(mime).isEmpty());
}

void insertMime(QTextCursor &cursor, const QMimeData *mime)
{
    if (!canInsertMime(mime))
        return;
    ensureNestingFitsAt(cursor, nestingLoadOf(mime));
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    if (mime->hasFormat(kContentMimeType))
        InsertRVFFromStream(cursor, mime->data(kContentMimeType));
    else if (mime->hasHtml())
        insertHtml(cursor, mime->html());
    else if (mime->hasImage())
        insertPicture(cursor, pictureFromImage(qvariant_cast<QImage>(mime->imageData())));
    else
        cursor.insertText(plainTextOf(mime));
    cursor.endEditBlock();
}

QString plainTextOf(const QMimeData *mime)
{
    return mime ? withoutObjects(mime->text()) : QString();
}

} // namespace qv::editing
