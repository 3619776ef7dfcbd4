#include "streamexercise.h"

#include "platform/content/contentstream.h"
#include "platform/content/nestingload.h"

#include <QAbstractTextDocumentLayout>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Tables up to the reader's cap lay out in about a second, a dozen under the sanitizers: too
// slow for a fuzzer's run, so only smaller ones are laid out here.
constexpr qint64 kLaidOutWork = 20000;

} // namespace

bool exerciseStream(const QByteArray &stream)
{
    QTextDocument doc;
    qv::LoadRVFFromStream(doc, stream);
    if (qv::content::nestingLoad(doc).cellWork <= kLaidOutWork) {
        doc.setTextWidth(600);
        doc.documentLayout()->documentSize();
    }
    doc.toHtml();

    const QByteArray saved = qv::SaveRVFToStream(doc);
    QTextDocument again;
    const bool stable = qv::LoadRVFFromStream(again, saved) && qv::SaveRVFToStream(again) == saved;

    QTextDocument target;
    target.setPlainText("before after");
    QTextCursor cursor(&target);
    cursor.setPosition(7);
    qv::InsertRVFFromStream(cursor, stream);
    target.toHtml();
    return stable;
}
