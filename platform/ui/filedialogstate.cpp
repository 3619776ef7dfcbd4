#include "platform/ui/filedialogstate.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace qv {

QString FileDialogState::qtFilter() const
{
    const QStringList parts = m_filter.split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString name = parts[i];
        const QString patterns = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        // A name that already shows its patterns in brackets is taken as it is.
        filters << (name.contains(QLatin1Char('(')) ? name : name + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    return filters.join(QStringLiteral(";;"));
}

QString FileDialogState::withDefaultExt(const QString &path) const
{
    if (m_defaultExt.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1Char('.') + m_defaultExt;
}

bool FileDialogState::execute(QWidget *parent)
{
    std::optional<QString> answer;
    if (m_answerer) {
        answer = m_answerer(*this);
    } else {
        QFileDialog dialog(parent, m_title, QFileInfo(m_fileName).path(), qtFilter());
        dialog.setAcceptMode(m_kind == Kind::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
        dialog.setFileMode(m_kind == Kind::Open && m_options.testFlag(Option::FileMustExist)
                               ? QFileDialog::ExistingFile
                               : QFileDialog::AnyFile);
        dialog.setDefaultSuffix(m_defaultExt);
        if (!m_options.testFlag(Option::OverwritePrompt))
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (!m_fileName.isEmpty())
            dialog.selectFile(m_fileName);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            answer = dialog.selectedFiles().constFirst();
    }
    if (!answer || answer->isEmpty())
        return false;
    m_fileName = withDefaultExt(*answer);
    return true;
}

} // namespace qv
