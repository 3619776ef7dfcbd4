#pragma once
// The about window, created once at start and shown by the about command.

#include <QDialog>

namespace qv {

class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget *parent = nullptr);
};

} // namespace qv
