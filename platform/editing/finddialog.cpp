/*
 * Builds the find or replace form from the previous request. Each action button turns the form's
 * current state into a FindRequest and passes it to the stored handler, and the dialog stays open.
 * The replacement field exists only in replace mode.
 */
#include "platform/editing/finddialog.h"

#include "platform/ui/handlerguard.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace qv::editing {

// The handler is copied into m_carryOut, so it outlives the caller's reference.
FindDialog::FindDialog(const FindRequest &last, bool replace, const EditingDialogs::FindHandler &carryOut,
                       QWidget *parent)
    : QDialog(parent), m_carryOut(carryOut)
{
    setWindowTitle(replace ? tr("Заменить") : tr("Найти"));
    auto *form = new QFormLayout(this);
    m_text = new QLineEdit(last.text, this);
    form->addRow(tr("Найти:"), m_text);
    if (replace) {
        m_replacement = new QLineEdit(last.replacement, this);
        form->addRow(tr("Заменить на:"), m_replacement);
    }
    m_case = new QCheckBox(tr("С учётом регистра"), this);
    // The checkboxes start from the previous request's flags, so the options carry over between
    // openings.
    m_case->setChecked(last.flags.testFlag(QTextDocument::FindCaseSensitively));
    m_words = new QCheckBox(tr("Слово целиком"), this);
    m_words->setChecked(last.flags.testFlag(QTextDocument::FindWholeWords));
    m_backward = new QCheckBox(tr("Искать назад"), this);
    m_backward->setChecked(last.flags.testFlag(QTextDocument::FindBackward));
    form->addRow(m_case);
    form->addRow(m_words);
    form->addRow(m_backward);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *next = buttons->addButton(tr("Найти далее"), QDialogButtonBox::ActionRole);
    // As the default button, it runs find next when Enter is pressed.
    next->setDefault(true);
    connect(next, &QPushButton::clicked, this, [this] { finish(FindRequest::Mode::FindNext); });
    if (replace) {
        connect(buttons->addButton(tr("Заменить"), QDialogButtonBox::ActionRole), &QPushButton::clicked,
                this, [this] { finish(FindRequest::Mode::ReplaceNext); });
        connect(buttons->addButton(tr("Заменить все"), QDialogButtonBox::ActionRole),
                &QPushButton::clicked, this, [this] { finish(FindRequest::Mode::ReplaceAll); });
    }
    // Close has the reject role, so the rejected connection closes the dialog; no button calls
    // accept.
    buttons->addButton(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

void FindDialog::finish(FindRequest::Mode mode)
{
    // The mode is set first because request() reads m_mode.
    m_mode = mode;
    // Empty search text sends nothing, but the stored mode still changes.
    if (!m_text->text().isEmpty())
        runHandler(this, [this] { m_carryOut(request()); });
}

FindRequest FindDialog::request() const
{
    FindRequest request;
    request.text = m_text->text();
    // Without a replacement field the replacement is a null string.
    request.replacement = m_replacement ? m_replacement->text() : QString();
    request.flags.setFlag(QTextDocument::FindCaseSensitively, m_case->isChecked());
    request.flags.setFlag(QTextDocument::FindWholeWords, m_words->isChecked());
    request.flags.setFlag(QTextDocument::FindBackward, m_backward->isChecked());
    request.mode = m_mode;
    return request;
}

} // namespace qv::editing
