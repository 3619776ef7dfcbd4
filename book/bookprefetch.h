#pragma once
// A book named on the command line is read on another thread from the first moment of the
// program, so that reading a large book goes on while the program and its windows are made
// instead of after.

#include "book/bookfile.h"

namespace qv {

// Starts reading `path` as loadBookFile(path, BookSettings()) does.
void startReadingBookFile(const QString &path);

// loadBookFile(path, previous). The first call takes the read started for the same path, when
// there is one and `previous` are the default settings, with its result or its failure; a read
// started for anything else is dropped, so no later open ever takes bytes read long before.
BookData loadBookFileStarted(const QString &path, const BookSettings &previous);

} // namespace qv
