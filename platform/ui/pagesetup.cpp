/*
 * Gives each paper format's size in millimetres, width by height.
 */
#include "platform/ui/pagesetup.h"

namespace qv {

QSizeF pageSizeMillimetres(PageFormat format, PageOrientation orientation)
{
    QSizeF size;
    switch (format) {
    case PageFormat::A4: size = {210.0, 297.0}; break;
    case PageFormat::A5: size = {148.0, 210.0}; break;
    case PageFormat::Letter: size = {215.9, 279.4}; break;
    }
    // Landscape swaps them: A4 becomes 297 by 210.
    return orientation == PageOrientation::Landscape ? size.transposed() : size;
}

} // namespace qv
