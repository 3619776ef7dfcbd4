/*
 * Constructs the preview dialog, setting nothing but its object name.
 */
#include "studio/tfrmpreview.h"

namespace qv {

TfrmPreview::TfrmPreview(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPreview"));
}

} // namespace qv
