#pragma once
// The find dialog, and with `replace` the replace dialog: the text to look for, the text to put
// in its place, case, whole words and direction. Each button hands its request to the caller
// and the dialog stays open, so the author can find the next occurrence and the next.

#include "platform/editing/editingdialogs.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;

namespace qv::editing {

class FindDialog : public QDialog {
    Q_OBJECT
public:
    FindDialog(const FindRequest &last, bool replace, const EditingDialogs::FindHandler &carryOut, QWidget *parent);

    FindRequest request() const;


private:
    void finish(FindRequest::Mode mode);

    QLineEdit *m_text;
    QLineEdit *m_replacement = nullptr;
    QCheckBox *m_case;
    QCheckBox *m_words;
    QCheckBox *m_backward;
    FindRequest::Mode m_mode = FindRequest::Mode::FindNext;
    EditingDialogs::FindHandler m_carryOut;
};

} // namespace qv::editing
