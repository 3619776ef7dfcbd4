/*
 * Edits a link's shown text and its target in two fields and returns them through choice(). The
 * text field is greyed out when the incoming choice marks the text as not editable.
 */
#include "platform/editing/hyperlinkdialog.h"

#include "platform/editing/dialogbuttons.h"

#include <QFormLayout>
#include <QLineEdit>

namespace qv::editing {

HyperlinkDialog::HyperlinkDialog(const HyperlinkChoice &current, QWidget *parent)
    : QDialog(parent), m_textEditable(current.textEditable)
{
    setWindowTitle(tr("Гиперссылка"));
    m_text = new QLineEdit(current.text, this);
    m_text->setEnabled(current.textEditable);
    m_target = new QLineEdit(current.target, this);
    m_target->setMinimumWidth(320);
    m_target->setPlaceholderText(tr("https://... или путь к файлу"));
    auto *form = new QFormLayout(this);
    form->addRow(tr("Текст:"), m_text);
    form->addRow(tr("Адрес:"), m_target);
    addOkCancel(this, form);
    m_target->setFocus();
}

HyperlinkChoice HyperlinkDialog::choice() const
{
    // Only the target is trimmed; the editable flag goes back exactly as it came in.
    return {m_text->text(), m_target->text().trimmed(), m_textEditable};
}

} // namespace qv::editing
