#pragma once
// Lengths as document files give them: twips (1/1440 inch) for DOCX and RTF, EMU (1/914400
// inch) for DOCX drawings. Screen pixels count 96 an inch, as the editor lays pictures out.

#include "platform/core/pageproperties.h"

#include <QSize>
#include <algorithm>
#include <QtGlobal>

namespace qv::writers {

inline constexpr int kTwipsPerPixel = 15;
inline constexpr qint64 kEmuPerPixel = 9525;
// The indent of one list or paragraph level, as the editor lays it out (40 pixels).
inline constexpr int kIndentTwips = 40 * kTwipsPerPixel;

inline int twipsFromMillimetres(double mm) { return qRound(mm * 1440.0 / 25.4); }
inline int twipsFromCentimetres(double cm) { return twipsFromMillimetres(cm * 10.0); }

// The page's paper size and margins in twips.
struct PageTwips {
    QSize paper;
    int left = 0, right = 0, top = 0, bottom = 0;
    int textWidth() const { return std::max(kTwipsPerPixel, paper.width() - left - right); }
};

inline PageTwips pageTwips(const PageProperties &page)
{
    const QSizeF mm = pageSizeMillimetres(page.pageFormat, page.orientation);
    return {QSize(twipsFromMillimetres(mm.width()), twipsFromMillimetres(mm.height())),
            std::max(0, twipsFromCentimetres(page.leftMargin)), std::max(0, twipsFromCentimetres(page.rightMargin)),
            std::max(0, twipsFromCentimetres(page.topMargin)), std::max(0, twipsFromCentimetres(page.bottomMargin))};
}

} // namespace qv::writers
