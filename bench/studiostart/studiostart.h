#pragma once
// The studio started as its program entry starts it, with a book named on its command line, for
// the benchmarks that time what the author does in its main window.

#include "book/bookfile.h"
#include "studio/window/tfrmmain.h"

#include <QString>
#include <memory>

namespace qv::bench {

// Writes `book` as a book file into `folder`, which is also the program's folder, creates the
// studio's windows with that file on the command line and shows the main window at its design
// width, 850 pixels high, with the events of its showing handled: the book's first chapter is in
// the editor. Needs the application object.
std::unique_ptr<TfrmMain> startStudio(const BookData &book, const QString &folder);

} // namespace qv::bench
