/*
 * Renders a document as indented text lines so tests can compare two documents, or one against a
 * stored dump, as a single string. Dumper writes the title, URL and dynamic properties, then the
 * root frame's format, then walks frames, tables and blocks depth first, indenting two spaces per
 * level. Each format prints as its type and its properties in ascending key order, picture runs
 * add their body's format and SHA-1 hash, and lists are numbered by first appearance, so equal
 * documents give equal text.
 */
#include "structuredump.h"

#include "platform/content/picture.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QHash>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

namespace {

// QDebug writes into out; properties() is a QMap, so keys come out in ascending order and equal
// formats print the same, with keys in hex and values as QDebug shows QVariants.
QString formatText(const QTextFormat &format)
{
    QString out;
    QDebug d(&out);
    d.nospace() << "type " << format.type();
    const QMap<int, QVariant> properties = format.properties();
    for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
        // Object indices and spans are structure, shown as such below.
        if (it.key() != QTextFormat::ObjectIndex && it.key() != QTextFormat::TableCellRowSpan
            && it.key() != QTextFormat::TableCellColumnSpan)
            d << " " << Qt::hex << it.key() << Qt::dec << "=" << it.value();
    }
    return out;
}

class Dumper {
public:
    explicit Dumper(const QTextDocument &doc) : m_doc(doc) { }

    QString run()
    {
        line(0, "title " + m_doc.metaInformation(QTextDocument::DocumentTitle));
        line(0, "url " + m_doc.metaInformation(QTextDocument::DocumentUrl));
        for (const QByteArray &name : m_doc.dynamicPropertyNames()) {
            QString value;
            QDebug(&value) << m_doc.property(name.constData());
            line(0, "property " + QString::fromUtf8(name) + " " + value);
        }
        line(0, "root " + formatText(m_doc.rootFrame()->frameFormat()));
        items(m_doc.rootFrame()->begin(), 0);
        return m_out;
    }

private:
    // Each depth level indents two spaces; every call ends its line with a newline.
    void line(int depth, const QString &text) { m_out += QString(depth * 2, ' ') + text + '\n'; }

    // Tables are tested before plain frames because a QTextTable is also a QTextFrame; positions
    // holding no frame are blocks.
    void items(QTextFrame::iterator it, int depth)
    {
        for (; !it.atEnd(); ++it) {
            if (auto *table = qobject_cast<QTextTable *>(it.currentFrame()))
                tableItem(table, depth);
            else if (QTextFrame *frame = it.currentFrame()) {
                line(depth, "frame " + formatText(frame->frameFormat()));
                items(frame->begin(), depth + 1);
            } else
                block(it.currentBlock(), depth);
        }
    }

    // Cells are visited row by row; cellAt returns a merged cell for every grid position it
    // covers, so it is printed only at its top-left one. A 2x2 cell starting at 0,0 is printed
    // there and skipped at 0,1, 1,0 and 1,1.
    void tableItem(QTextTable *table, int depth)
    {
        line(depth,
            QStringLiteral("table %1x%2 ").arg(table->rows()).arg(table->columns())
                + formatText(table->format()));
        for (int r = 0; r < table->rows(); ++r) {
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                if (cell.row() != r || cell.column() != c)
                    continue;
                line(depth + 1,
                    QStringLiteral("cell %1,%2 span %3x%4 ")
                            .arg(r)
                            .arg(c)
                            .arg(cell.rowSpan())
                            .arg(cell.columnSpan())
                        + formatText(cell.format()));
                items(cell.begin(), depth + 2);
            }
        }
    }

    void block(const QTextBlock &b, int depth)
    {
        // "-" marks a block outside any list.
        QString list = "-";
        if (QTextList *l = b.textList()) {
            // Lists are numbered in the order their first block is met, so blocks of one list
            // share a number and the output does not depend on pointer values.
            if (!m_lists.contains(l))
                m_lists.insert(l, int(m_lists.size()));
            list = QStringLiteral("#%1 ").arg(m_lists.value(l)) + formatText(l->format());
        }
        line(depth, "block " + formatText(b.blockFormat()));
        line(depth + 1, "char " + formatText(b.charFormat()));
        line(depth + 1, "list " + list);
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            QString text = f.text();
            QString extra;
            // A picture run names its body by format and the SHA-1 of its bytes, so equal pictures
            // compare equal without their bytes being printed.
            if (f.charFormat().isImageFormat()) {
                const qv::PictureBody body
                    = qv::pictureBody(m_doc, f.charFormat().toImageFormat().name());
                extra = " body " + QString::fromLatin1(body.format) + " "
                    + QString::fromLatin1(
                        QCryptographicHash::hash(body.bytes, QCryptographicHash::Sha1).toHex());
            }
            // Object replacement characters, which stand for pictures and other objects in the
            // text, print as "[obj]".
            line(depth + 1,
                "run \"" + text.replace(QChar::ObjectReplacementCharacter, "[obj]") + "\" "
                    + formatText(f.charFormat()) + extra);
        }
    }

    const QTextDocument &m_doc;
    // Keyed by list pointer, which stays meaningful only while m_doc lives.
    QHash<QTextList *, int> m_lists;
    QString m_out;
};

} // namespace

QString dumpStructure(const QTextDocument &doc)
{
    return Dumper(doc).run();
}
