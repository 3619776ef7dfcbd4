// Object properties: the size of the picture at the caret, or the properties of the table the
// caret is in.

#include "platform/editing/actionset.h"
#include "platform/editing/editingdialogs.h"
#include "platform/editing/editinggroups.h"
#include "platform/editing/formatmerge.h"
#include "platform/editing/pictureinsert.h"
#include "platform/editing/tableedit.h"

#include <QTextDocument>
#include <QTextEdit>

namespace qv::editing {

namespace {

// The size the picture is shown at: its own setting, else the size of its image.
QSizeF shownSize(const QTextDocument *document, const QTextImageFormat &format)
{
    // The image is looked up among the document's resources by the format's name. A missing
    // resource yields a null image whose width and height are 0.
    const QImage image = document->resource(QTextDocument::ImageResource, QUrl(format.name())).value<QImage>();
    // A width or height of 0 or less in the format counts as unset, and each side falls back to
    // the image's own separately. For example, a set width of 200 with no height on a 400×300
    // image gives 200×300.
    return QSizeF(format.width() > 0 ? format.width() : image.width(),
                  format.height() > 0 ? format.height() : image.height());
}

void resizePicture(ActionSet &set, const PictureAt &picture)
{
    QTextDocument *document = set.editor()->document();
    const std::optional<QSizeF> size = set.dialogs().editPictureSize(shownSize(document, picture.format));
    // A cancelled dialog, or a side of 0 or less, leaves the picture untouched.
    if (!size || size->width() <= 0 || size->height() <= 0)
        return;
    QTextCursor target(document);
    target.setPosition(picture.position);
    // A picture occupies exactly one character, so this selection covers just that picture.
    target.setPosition(picture.position + 1, QTextCursor::KeepAnchor);
    // The returned format carries only width and height, the two properties being changed.
    changeCharFormat(target, [&](const QTextCharFormat &) {
        QTextImageFormat format;
        format.setWidth(size->width());
        format.setHeight(size->height());
        return format;
    });
}

} // namespace

void addObjectActions(ActionSet &set)
{
    QTextEdit *editor = set.editor();
    set.add({.name = "rvActionObjectProperties1",
             .run =
                 [&set, editor] {
                     const QTextCursor cursor = editor->textCursor();
                     // A picture at the caret takes precedence over the table the caret is in.
                     if (const std::optional<PictureAt> picture = pictureAt(cursor))
                         resizePicture(set, *picture);
                     else if (QTextTable *table = cursor.currentTable())
                         editTableProperties(set.dialogs(), table);
                 },
             .enabled =
                 [editor] {
                     const QTextCursor cursor = editor->textCursor();
                     // Uses the same test as run, so the command is enabled exactly when run has
                     // something to act on.
                     return pictureAt(cursor) || cursor.currentTable();
                 }});
}

} // namespace qv::editing
