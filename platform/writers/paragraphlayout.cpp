/*
 * Converts a block's format into the twip values that DOCX and RTF write. A pixel is 15 twips and
 * each indent level is 600. A list paragraph adds its list's level and hangs its first line back
 * half a level for the marker.
 */
#include "platform/writers/paragraphlayout.h"

#include "platform/writers/pageunits.h"

#include <QTextBlock>
#include <QTextList>

namespace qv::writers {

Alignment alignmentOf(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignHCenter)
        return Alignment::Centre;
    if (alignment & Qt::AlignJustify)
        return Alignment::Justify;
    if (alignment & (Qt::AlignRight | Qt::AlignTrailing))
        return Alignment::Right;
    return Alignment::Left;
}

ParagraphLayout paragraphLayout(const QTextBlock &block)
{
    const QTextBlockFormat format = block.blockFormat();
    ParagraphLayout layout;
    layout.alignment = alignmentOf(format.alignment());
    // With indent 2 and a 10-pixel margin, left becomes 2 × 600 + 150 = 1350 twips.
    layout.left = format.indent() * kIndentTwips + qRound(format.leftMargin() * kTwipsPerPixel);
    layout.firstLine = qRound(format.textIndent() * kTwipsPerPixel);
    if (const QTextList *list = block.textList()) {
        layout.left += list->format().indent() * kIndentTwips;
        // The list's hang replaces the block's own text indent, so the marker sits 300 twips into
        // the level's indent.
        layout.firstLine = -kIndentTwips / 2;
    }
    layout.before = std::max(0, qRound(format.topMargin() * kTwipsPerPixel));
    layout.after = std::max(0, qRound(format.bottomMargin() * kTwipsPerPixel));
    return layout;
}

} // namespace qv::writers
