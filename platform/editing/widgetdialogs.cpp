/*
 * Implements the editing dialogs with Qt widgets, each shown modally over `m_parent`. Most
 * requests go through `ask`, which constructs the dialog from forwarded arguments, runs it, and
 * reads the result only when it is accepted. Font, colour and file requests use Qt's standard
 * dialogs. An empty optional means the dialog was cancelled.
 */
#include "platform/editing/widgetdialogs.h"

#include "platform/editing/finddialog.h"
#include "platform/editing/hyperlinkdialog.h"
#include "platform/editing/paragraphdialog.h"
#include "platform/editing/picturesizedialog.h"
#include "platform/editing/symboldialog.h"
#include "platform/editing/tablepropertiesdialog.h"
#include "platform/editing/tablesizedialog.h"
#include "platform/ui/filelistlocale.h"
#include "platform/ui/messagebox.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QGuiApplication>

namespace qv {

namespace {
// Shows the dialog modally; on OK, what its `result` getter gives.
template <class Dialog, class Result, class... Args>
std::optional<Result> ask(Result (Dialog::*result)() const, Args &&...args)
{
    // The arguments are forwarded to the dialog's constructor, typically the current value and
    // `m_parent`.
    Dialog dialog(std::forward<Args>(args)...);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The result is read while the dialog still exists, before it is destroyed at the end of the
    // function.
    return (dialog.*result)();
}
} // namespace

std::optional<QFont> WidgetEditingDialogs::chooseFont(const QFont &current)
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, current, m_parent, QObject::tr("Шрифт"));
    // QFontDialog clears `ok` when cancelled, and that becomes an empty optional.
    return ok ? std::optional(font) : std::nullopt;
}

std::optional<QColor> WidgetEditingDialogs::chooseColor(const QColor &current, const QString &title)
{
    const QColor colour = QColorDialog::getColor(current, m_parent, title);
    // QColorDialog returns an invalid colour when cancelled, and that becomes an empty optional.
    return colour.isValid() ? std::optional(colour) : std::nullopt;
}

std::optional<QTextBlockFormat> WidgetEditingDialogs::editParagraph(const QTextBlockFormat &current)
{
    return ask(&editing::ParagraphDialog::format, current, m_parent);
}

void WidgetEditingDialogs::find(const FindRequest &last, bool replace, const FindHandler &carryOut)
{
    // Find returns nothing; requests are handed to `carryOut`, which is passed into the dialog.
    editing::FindDialog dialog(last, replace, carryOut, m_parent);
    dialog.exec();
}

std::optional<TableSize> WidgetEditingDialogs::chooseTableSize(const TableSize &last)
{
    return ask(&editing::TableSizeDialog::size, last, m_parent);
}

std::optional<SymbolChoice> WidgetEditingDialogs::chooseSymbol(const QFont &current)
{
    return ask(&editing::SymbolDialog::choice, current, m_parent);
}

std::optional<QTextTableFormat> WidgetEditingDialogs::editTable(const QTextTableFormat &current)
{
    return ask(&editing::TablePropertiesDialog::format, current, m_parent);
}

std::optional<QSizeF> WidgetEditingDialogs::editPictureSize(const QSizeF &current)
{
    return ask(&editing::PictureSizeDialog::size, current, m_parent);
}

std::optional<QString> WidgetEditingDialogs::chooseFile(const QString &title, const QString &filter)
{
    QFileDialog dialog(m_parent, title, QString(), filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);  // Qt's own, in the program's language
    useProgramLocaleInFileList(dialog);
    // Cancelling, or accepting with no file selected, gives an empty optional; otherwise the first
    // selected file is returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<HyperlinkChoice> WidgetEditingDialogs::editHyperlink(const HyperlinkChoice &current)
{
    return ask(&editing::HyperlinkDialog::choice, current, m_parent);
}

void WidgetEditingDialogs::inform(const QString &message)
{
    // An information box titled with the application's display name, with only an OK button.
    messageBox(m_parent, {message, QGuiApplication::applicationDisplayName(), QMessageBox::Information,
                          QMessageBox::Ok});
}

} // namespace qv
