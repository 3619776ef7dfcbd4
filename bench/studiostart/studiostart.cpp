/*
 * Saves the book into the folder and starts the studio on that file, returning the main window
 * once the events of its showing are handled.
 */
#include "bench/studiostart/studiostart.h"

#include "studio/window/studiowindows.h"

#include <QApplication>
#include <QDir>

namespace qv::bench {

std::unique_ptr<TfrmMain> startStudio(const BookData &book, const QString &folder)
{
    const QString file = QDir(folder).filePath(QStringLiteral("bench.qvb"));
    saveBookFile(file, book);
    auto frm = createStudioWindows({file}, folder);
    frm->resize(1409, 850);
    frm->show();
    QApplication::processEvents();
    return frm;
}

} // namespace qv::bench
