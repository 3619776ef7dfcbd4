#pragma once
// Qt looks for its plugins, and for a qt.conf that moves them, in the program's own folder as
// well. A compiled reader may be saved into a folder that others can write (a shared temporary
// folder, a USB stick), where anyone can leave a plugin or a qt.conf of theirs beside it: the
// plugin's code would run as the user who starts the reader, and the studio starts every reader
// it compiles. So both programs keep to the plugins of the installed Qt (and to QT_PLUGIN_PATH,
// which only the user sets), and a qt.conf built into the program (installedqt.conf) takes the
// place of any beside it, leaving every path to the installed Qt.

namespace qv {

// Called before the application object is made: its platform, theme and style plugins are
// looked for while it is being made.
void keepToTheInstalledQt();

} // namespace qv
