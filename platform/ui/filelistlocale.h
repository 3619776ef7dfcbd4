#pragma once
// Qt's file dialogs write the sizes and dates of their list in the system's forms, whatever
// language the program speaks; this gives a dialog's list the program's own (QLocale()).

class QFileDialog;

namespace qv {

// For Qt's own dialog (DontUseNativeDialog), before it is shown.
void useProgramLocaleInFileList(QFileDialog &dialog);

} // namespace qv
