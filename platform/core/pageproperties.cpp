/*
 * Maps each paper format to its portrait size in millimetres, turned for landscape.
 */
#include "platform/core/pageproperties.h"

namespace qv {

QSizeF pageSizeMillimetres(PageProperties::Format format, PageProperties::Orientation orientation)
{
    using F = PageProperties::Format;
    QSizeF size;
    switch (format) {
    case F::A4: size = {210.0, 297.0}; break;
    case F::A5: size = {148.0, 210.0}; break;
    case F::Letter: size = {215.9, 279.4}; break;
    }
    // Landscape swaps the sides, so A4 becomes 297 by 210.
    return orientation == PageProperties::Orientation::Landscape ? size.transposed() : size;
}

} // namespace qv
