#pragma once
// The header or footer parts of a DOCX package that carry the page number: one with a PAGE
// field aligned as the page says, and an empty one for a title page.

#include "platform/core/pageproperties.h"

#include <QByteArray>
#include <QString>

namespace qv::writers {

// "header" or "footer": where the page's number stands.
QString pageNumberPartKind(const PageProperties &page);

// The part (root element w:hdr or w:ftr by `kind`) holding one paragraph with the PAGE field.
QByteArray pageNumberPart(const QString &kind, PageProperties::HAlign alignment);
// The part with one empty paragraph.
QByteArray emptyMarginPart(const QString &kind);

} // namespace qv::writers
