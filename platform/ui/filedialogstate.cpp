/*
 * Turns the owner's filter text into Qt's form and runs either the installed answerer or a
 * QFileDialog, writing the chosen path and filter entry back into the state. qtFilter and
 * extensionFor both read m_filter as alternating name and pattern items. execute uses them to fill
 * the dialog and, as the user switches entries, to change the default suffix. withDefaultExt runs
 * last on every accepted answer, so a path from an answerer gets the same extension as one chosen
 * in the window.
 */
#include "platform/ui/filedialogstate.h"

#include "platform/ui/filelistlocale.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace qv {

QString FileDialogState::qtFilter() const
{
    const QStringList parts = m_filter.split(QLatin1Char('|'));
    QStringList filters;
    // Items are read in pairs, and a trailing name with no pattern item is dropped. For example,
    // "Text|*.txt;*.log" gives "Text (*.txt *.log)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString name = parts[i];
        const QString patterns = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        // A name that already shows its patterns in brackets is taken as it is.
        filters << (name.contains(QLatin1Char('(')) ? name : name + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    return filters.join(QStringLiteral(";;"));
}

QString FileDialogState::extensionFor(int index) const
{
    const QStringList parts = m_filter.split(QLatin1Char('|'));
    // Entry `index`, counted from 1, has its patterns at item 2*index-1: entry 2 of "A|*.a|B|*.b"
    // reads "*.b" at item 3. An index of 0 or below, or past the list, falls back to the default
    // extension.
    const qsizetype patterns = 2 * qsizetype(index) - 1;
    if (index >= 1 && patterns < parts.size()) {
        // Only the first pattern counts, and only as a plain "*.ext": "*.rtf;*.doc" gives "rtf",
        // while "*.*" or "*" give the default extension.
        const QString first = parts[patterns].section(QLatin1Char(';'), 0, 0).trimmed();
        const QString extension = first.mid(2);
        if (first.startsWith(QLatin1String("*.")) && !extension.isEmpty()
            && !extension.contains(QLatin1Char('*')) && !extension.contains(QLatin1Char('?')))
            return extension;
    }
    return m_defaultExt;
}

QString FileDialogState::withDefaultExt(const QString &path) const
{
    const QString extension = extensionFor(m_filterIndex);
    // The path comes back unchanged when the owner set no default extension or when it already has
    // a suffix. So "book" under "*.rtf" becomes "book.rtf", while "book.txt" stays as it is.
    if (m_defaultExt.isEmpty() || extension.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1Char('.') + extension;
}

bool FileDialogState::execute(QWidget *parent)
{
    std::optional<QString> answer;
    if (m_answerer) {
        answer = m_answerer(*this);
    } else {
        // The dialog opens in the folder of the last file name; the name itself is selected
        // further down.
        QFileDialog dialog(parent, m_title, QFileInfo(m_fileName).path(), qtFilter());
        dialog.setAcceptMode(m_kind == Kind::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
        dialog.setFileMode(m_kind == Kind::Open && m_options.testFlag(Option::FileMustExist)
                               ? QFileDialog::ExistingFile
                               : QFileDialog::AnyFile);
        // Qt's own dialog, whose list of types tells entries of the same label apart.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        useProgramLocaleInFileList(dialog);
        const QStringList filters = dialog.nameFilters();
        auto *types = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        // An index outside the list leaves the dialog's own selection.
        if (m_filterIndex >= 1 && m_filterIndex <= filters.size()) {
            dialog.selectNameFilter(filters[m_filterIndex - 1]);
            // Selecting by label picks the first of two entries with the same label, so the combo
            // box is also set by position when it lists exactly these filters.
            if (types && types->count() == filters.size())
                types->setCurrentIndex(m_filterIndex - 1);
        }
        // Gives the chosen entry counted from 1: the combo position when the combo matches the
        // filters, else the first entry with the selected label. It gives 0 when the label is not
        // found.
        auto chosenIndex = [&dialog, &filters, types] {
            if (types && types->count() == filters.size())
                return types->currentIndex() + 1;
            return int(filters.indexOf(dialog.selectedNameFilter())) + 1;
        };
        // The suffix follows the entry chosen, so a name typed under "*.rtf" is saved with "rtf".
        if (!m_defaultExt.isEmpty()) {
            dialog.setDefaultSuffix(extensionFor(m_filterIndex));
            QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                             [&] { dialog.setDefaultSuffix(extensionFor(chosenIndex())); });
        }
        if (!m_options.testFlag(Option::OverwritePrompt))
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (!m_fileName.isEmpty())
            dialog.selectFile(m_fileName);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
            answer = dialog.selectedFiles().constFirst();
            // A result of 0 (label not found) keeps the previous entry.
            if (chosenIndex() >= 1)
                m_filterIndex = chosenIndex();
        }
    }
    // Cancel or an empty answer leaves fileName() and filterIndex() as they were.
    if (!answer || answer->isEmpty())
        return false;
    m_fileName = withDefaultExt(*answer);
    return true;
}

} // namespace qv
