#include "streamexercise.h"

#include "platform/content/contentstream.h"

#include <QAbstractTextDocumentLayout>
#include <QTextCursor>
#include <QTextDocument>

bool exerciseStream(const QByteArray &stream)
{
    QTextDocument doc;
    qv::LoadRVFFromStream(doc, stream);
    doc.setTextWidth(600);
    doc.documentLayout()->documentSize();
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
