#pragma once
// The studio's windows, created in their fixed order: the main window first (its creation
// prepares the book before any other window exists), then the book properties dialog, the
// formula window, the about window and the print preview window, which the main window owns
// and shows.

#include <QString>
#include <QStringList>
#include <memory>

namespace qv {

class TfrmMain;

std::unique_ptr<TfrmMain> createStudioWindows(const QStringList &arguments, const QString &programDir);

} // namespace qv
