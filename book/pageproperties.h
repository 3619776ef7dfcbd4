#pragma once
// How the book settings map onto a page editor's page properties. The studio applies the result
// to each of its page editors.

#include "book/booksettings.h"
#include "platform/core/pageproperties.h"

namespace qv {

// Sets `page` from the settings: margins from millimetres to centimetres, the rest as they are.
// An orientation, number position or page format outside its values leaves that property as it
// was. The page-break policy and the five texts are not page properties.
void changeProperties(const BookSettings &settings, PageProperties &page);

} // namespace qv
