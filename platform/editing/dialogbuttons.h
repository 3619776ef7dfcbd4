#pragma once
// OK and Cancel under a dialog's form, as every editing dialog ends.

class QDialog;
class QFormLayout;

namespace qv::editing {

void addOkCancel(QDialog *dialog, QFormLayout *form);

} // namespace qv::editing
