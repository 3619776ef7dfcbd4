#pragma once
// The page properties the book settings give, in the page editor's own terms, and back.

#include "book/pageproperties.h"
#include "platform/ui/pagesetup.h"

namespace qv {

PageSetup toPageSetup(const PageProperties &page);
PageProperties toPageProperties(const PageSetup &page);

} // namespace qv
