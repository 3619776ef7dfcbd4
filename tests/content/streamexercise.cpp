#include "streamexercise.h"

#include "platform/content/contentstream.h"

#include <QAbstractTextDocumentLayout>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace {

// The tables' layout cost as the reader counts it (contentrecords.h, kMaxCellWork).
qint64 tableWork(const QTextFrame *frame, int depth)
{
    qint64 work = 0;
    if (auto *table = qobject_cast<const QTextTable *>(frame))
        work += (qint64(table->rows()) * table->columns()) << (depth - 1);
    for (const QTextFrame *child : frame->childFrames())
        work += tableWork(child, depth + 1);
    return work;
}

// Tables up to the reader's cap lay out in about a second, a dozen under the sanitizers: too
// slow for a fuzzer's run, so only smaller ones are laid out here.
constexpr qint64 kLaidOutWork = 20000;

} // namespace

bool exerciseStream(const QByteArray &stream)
{
    QTextDocument doc;
    qv::LoadRVFFromStream(doc, stream);
    if (tableWork(doc.rootFrame(), 0) <= kLaidOutWork) {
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
