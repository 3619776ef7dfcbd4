/*
 * Turns a selection into clipboard data and clipboard data back into document content.
 * mimeFromSelection writes three formats side by side: HTML, plain text without object
 * placeholders, and the content stream under kContentMimeType. insertMime takes the first format
 * it finds in that order of preference: stream, HTML, image, then text. canInsertMime is the same
 * test, so the paste command is enabled exactly when insertMime would insert something.
 */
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
#include <optional>

namespace qv::editing {

namespace {
QString withoutObjects(QString text)
{
    return text.remove(QChar::ObjectReplacementCharacter);
}

} // namespace

QMimeData *mimeFromSelection(const QTextCursor &selection)
{
    // Handed out unowned; the copy command passes it straight to QClipboard::setMimeData, which
    // takes ownership.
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
    // Also returns early on a null mime, because canInsertMime checks for it first.
    if (!canInsertMime(mime))
        return;
    const bool ours = mime->hasFormat(kContentMimeType);
    // Runs before the edit block opens, so a refusal throws while the document is still untouched.
    if (ours)
        ensureNestingFitsAt(cursor, content::streamNestingLoad(mime->data(kContentMimeType)));
    // Parsed, and its tables checked, before anything changes.
    std::optional<PastedHtml> html;
    // Parsed against the cursor before the selection is removed, so a parse or table check that
    // fails leaves nothing half done.
    if (!ours && mime->hasHtml())
        html.emplace(mime->html(), cursor);
    // Removing the selection and inserting the new content form one undo step.
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    if (ours)
        InsertRVFFromStream(cursor, mime->data(kContentMimeType));
    else if (html)
        html->insertAt(cursor);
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
