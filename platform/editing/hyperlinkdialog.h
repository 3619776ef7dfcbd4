#pragma once
// The hyperlink dialog: the text the link shows and its target (an address or a file path).
// OK with an empty target removes the link.

#include "platform/editing/editingdialogs.h"

#include <QDialog>

class QLineEdit;

namespace qv::editing {

class HyperlinkDialog : public QDialog {
    Q_OBJECT
public:
    HyperlinkDialog(const HyperlinkChoice &current, QWidget *parent);

    HyperlinkChoice choice() const;

private:
    QLineEdit *m_text;
    QLineEdit *m_target;
    bool m_textEditable;
};

} // namespace qv::editing
