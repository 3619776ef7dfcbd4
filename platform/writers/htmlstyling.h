#pragma once
// How an HTML page states the look of its paragraphs and runs: through a style sheet of classes
// in the page's head, or, for simpler HTML, through attributes and the old font and emphasis
// tags (the size in points as the font tag's style, its seven sizes being too coarse). Both say
// the same things: alignment, indents, spacing, font, size, weight, slant, underline,
// strike-out, colour and position; only the style sheet can ask for page breaks.

#include "platform/writers/runstyle.h"

#include <QFont>
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>

class QTextBlockFormat;

namespace qv::writers {

class HtmlStyling {
public:
    virtual ~HtmlStyling() = default;
    // What goes into the page's head once the body has been written.
    virtual QString head() const = 0;
    // Attributes of a paragraph's start tag, each with its leading blank.
    virtual QString paragraphAttributes(const QTextBlockFormat &format) = 0;
    virtual QString openRun(const RunStyle &style) = 0;
    virtual QString closeRun(const RunStyle &style) const = 0;
};

std::unique_ptr<HtmlStyling> styleSheetStyling(const QFont &baseFont);
std::unique_ptr<HtmlStyling> simpleStyling();

} // namespace qv::writers
