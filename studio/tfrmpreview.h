#pragma once
// The print preview window, created once at start and shown by the preview commands.

#include <QDialog>

namespace qv {

class TfrmPreview : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPreview(QWidget *parent = nullptr);
};

} // namespace qv
