/*
 * Makes a frameless, fixed 380 × 293 dialog with nothing else set up.
 */
#include "studio/tfrmabout.h"

namespace qv {

TfrmAbout::TfrmAbout(QWidget *parent) : QDialog(parent, Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setFixedSize(380, 293);
}

} // namespace qv
