#pragma once
// The find dialog, and with `replace` the replace dialog: the text to look for, the text to put
// in its place, case, whole words and direction. The button pressed says what to do.

#include "platform/editing/editingdialogs.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;

namespace qv::editing {

class FindDialog : public QDialog {
    Q_OBJECT
public:
    FindDialog(const FindRequest &last, bool replace, QWidget *parent);

    FindRequest request() const;


private:
    void finish(FindRequest::Mode mode);

    QLineEdit *m_text;
    QLineEdit *m_replacement = nullptr;
    QCheckBox *m_case;
    QCheckBox *m_words;
    QCheckBox *m_backward;
    FindRequest::Mode m_mode = FindRequest::Mode::FindNext;
};

} // namespace qv::editing
