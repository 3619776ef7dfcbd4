#pragma once
// Handing a document or an address to the desktop, which opens it in the program registered for
// its type: started without waiting and without looking at the result. Tests watch what would
// be opened instead of opening it.

#include "platform/core/scopedoverride.h"

#include <QString>

class QUrl;

namespace qv {

// Opens a local file.
void shellOpen(const QString &path);
// Opens an address (a web or mail address, or a file URL).
void shellOpenUrl(const QUrl &url);

// While an object of this type lives, what would be opened is handed to its function instead.
using ShellOpenOverride = ScopedOverride<void(const QUrl &url), struct ShellOpenTag>;

} // namespace qv
