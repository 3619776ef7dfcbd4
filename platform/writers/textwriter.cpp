/*
 * Writes the document as plain text. A DocumentVisitor walks the frames and collects one line per
 * paragraph, visiting table cells row by row. The lines are then joined with CR LF and converted
 * to the ANSI code page.
 */
#include "platform/writers/textwriter.h"

#include "platform/core/ansicodepage.h"
#include "platform/writers/documentwalk.h"

#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <algorithm>

namespace qv {

using namespace writers;

namespace {

constexpr int kMaxLineWidth = 1000;

class TextLines : public DocumentVisitor {
public:
    // The width is clamped to 0–1000, so a negative setting draws no hyphens and a larger one
    // draws at most 1000.
    explicit TextLines(int lineWidth) : m_lineWidth(std::clamp(lineWidth, 0, kMaxLineWidth)) {}

    QStringList lines;

    void paragraph(const QTextBlock &block) override
    {
        if (isHorizontalLine(block)) {
            lines << QString(m_lineWidth, QLatin1Char('-'));
            return;
        }
        QString text = block.text();
        // Object replacement characters, which hold inline objects such as pictures, are dropped.
        // A line separator within a paragraph becomes CR LF, the same as a paragraph break.
        text.remove(QChar::ObjectReplacementCharacter);
        text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
        if (block.textList()) {
            // The code page has one bullet; the list's own may not survive it.
            const bool numbered = isNumberedList(block.textList()->format().style());
            // A numbered list keeps its own marker; any other list gets the bullet.
            text.prepend((numbered ? listMarker(block) : QStringLiteral("\u2022")) + QLatin1Char(' '));
        }
        lines << text;
    }

    void table(const QTextTable &table) override
    {
        for (int row = 0; row < table.rows(); ++row) {
            for (int column = 0; column < table.columns(); ++column) {
                const QTextTableCell cell = table.cellAt(row, column);
                // A spanned cell is visited once, at its origin, rather than at every slot it
                // covers.
                if (gridPlace(cell, row, column) == GridPlace::Origin)
                    visitCell(cell, *this);
            }
        }
    }

private:
    int m_lineWidth;
};

} // namespace

QByteArray TextWriter::bytes(const QTextDocument &doc) const
{
    TextLines text(m_lineWidth);
    visitFrame(*doc.rootFrame(), text);
    return toAnsi(text.lines.join(QStringLiteral("\r\n")));
}

} // namespace qv
