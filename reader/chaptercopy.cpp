#include "reader/chaptercopy.h"

#include "platform/content/contentrecords.h"
#include "platform/content/contentstream.h"
#include "platform/content/picture.h"
#include "platform/content/picturestore.h"
#include "platform/editing/clipboardcontent.h"
#include "platform/writers/rtfwriter.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace qv {

namespace {

// The first picture in the selection, decoded from its own bytes; a null image when it holds none.
QImage firstPicture(const QTextCursor &selection)
{
    const QTextDocument &doc = *selection.document();
    const int start = selection.selectionStart();
    const int end = selection.selectionEnd();
    for (QTextBlock block = doc.findBlock(start); block.isValid() && block.position() < end; block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.position() + fragment.length() <= start || fragment.position() >= end
                || !fragment.charFormat().isImageFormat())
                continue;
            const QString name = fragment.charFormat().toImageFormat().name();
            return content::decodePicture(pictureBody(doc, name), content::kMaxPicturePixels);
        }
    }
    return {};
}

} // namespace

QMimeData *chapterCopy(const QTextCursor &selection, const QFont &baseFont)
{
    QMimeData *mime = editing::mimeFromSelection(selection);
    // RTF is written from the selection read back from its content stream: a document of its
    // own that holds the pictures' bytes.
    QTextDocument copied;
    LoadRVFFromStream(copied, mime->data(kContentMimeType));
    mime->setData(kRtfMimeType, RtfWriter(PageProperties(), baseFont).bytes(copied));
    if (const QImage picture = firstPicture(selection); !picture.isNull())
        mime->setImageData(picture);
    return mime;
}

} // namespace qv
