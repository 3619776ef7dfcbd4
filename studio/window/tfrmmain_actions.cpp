// The main window's own commands: name, caption, hint, shortcut, icon and handler, one row each.
// The editing commands (clipboard, font, paragraph, table...) come ready-made from
// EditingActions and are registered under their own names.

#include "studio/window/tfrmmain.h"

#include "platform/editing/editingactions.h"
#include "platform/ui/handlerguard.h"
#include "studio/window/mainribbon.h"
#include "studio/window/studioicons.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QStyle>

namespace qv {

namespace {

// One command of the table. The defaults let a row give only a name and caption, as rvActionExport
// does: no shortcut, the studio's icon lookup and no handler.
struct ActionRow {
    const char *name;
    const char *caption;  // UTF-8
    // An empty hint makes the tooltip fall back to the caption.
    const char *hint = "";
    QKeySequence::StandardKey shortcut = QKeySequence::UnknownKey;
    QStyle::StandardPixmap icon = QStyle::SP_CustomBase;  // SP_CustomBase: the studio's own, if any
    // A member of TfrmMain; nullptr leaves the action unconnected, as for the export entry that
    // only holds a submenu.
    void (TfrmMain::*handler)() = nullptr;
};

using M = TfrmMain;
using S = QStyle;
using K = QKeySequence;

} // namespace

// The object name is what studioIcon is asked for. QHash::insert replaces an entry of the same
// name, so a repeated name keeps the later action.
QAction *TfrmMain::registerAction(const QString &name, QAction *action)
{
    action->setObjectName(name);
    m_actions.insert(name, action);
    return action;
}

void TfrmMain::createActions()
{
    // Inside the window: the table names its handlers, which are its own.
    static const ActionRow kActions[] = {
        // Application menu.
        {"rvActionSave1", "Сохранить", "Сохранить книгу в её файл", K::Save, S::SP_DialogSaveButton, &M::rvActionSave1Execute},
        {"rvActionSaveAs1", "Сохранить как...", "Сохранить книгу в другой файл", K::UnknownKey, S::SP_CustomBase, &M::rvActionSaveAs1Execute},
        {"rvActionExport", "Экспорт", "Сохранить книгу в другом формате"},
        {"rvActionExportHTML", "Создать HTML...", "HTML файлы", K::UnknownKey, S::SP_CustomBase, &M::rvActionExportHTMLExecute},
        {"Action3", "Создать PDF...", "Документ Adobe PDF", K::UnknownKey, S::SP_CustomBase, &M::Action3Execute},
        {"rvActionExportEXE", "Компиляция...", "Исполняемый файл Windows", K::UnknownKey, S::SP_CustomBase, &M::rvActionExportEXEExecute},
        {"Action4", "Создать CHM...", "Компилированный HTML", K::UnknownKey, S::SP_CustomBase, &M::Action4Execute},
        {"rvActionExportDOCX", "Создать DOCX...", "Документ Word", K::UnknownKey, S::SP_CustomBase, &M::rvActionExportDOCXExecute},
        {"rvActionExportRTF", "Создать RTF...", "Rich Text документ", K::UnknownKey, S::SP_CustomBase, &M::rvActionExportRTFExecute},
        {"rvActionExportTXT", "Создать TXT...", "Текстовый документ", K::UnknownKey, S::SP_CustomBase, &M::rvActionExportTXTExecute},
        {"rvActionNew1", "Новый", "Начать новую книгу", K::New, S::SP_FileIcon, &M::rvActionNew1Execute},
        {"rvActionOpen1", "Открыть...", "Открыть книгу из файла", K::Open, S::SP_DialogOpenButton, &M::rvActionOpen1Execute},
        {"rvActionPrint1", "Печать...", "Напечатать книгу", K::Print, S::SP_CustomBase, &M::rvActionPrint1Execute},
        {"rvActionPrintPreview1", "Предварительный просмотр...", "Посмотреть страницы книги перед печатью", K::UnknownKey, S::SP_CustomBase, &M::rvActionPrintPreview1Execute},
        {"Action5", "Открыть в Quirelume", "Показать книгу так, как её увидит читатель", K::UnknownKey, S::SP_MediaPlay, &M::Action5Execute},
        {"rvActionProperties", "Свойства", "Название, автор, поля страниц и другие свойства книги", K::UnknownKey, S::SP_FileDialogDetailedView, &M::rvActionPropertiesExecute},
        {"actExit", "Выход", "Закрыть Quirevane", K::UnknownKey, S::SP_DialogCloseButton, &M::actExitExecute},
        // Chapters.
        {"rvActionNewRazdel", "Новый раздел", "", K::UnknownKey, S::SP_FileDialogNewFolder, &M::rvActionNewRazdelExecute},
        {"rvActionDelRazdel", "Удалить раздел", "", K::UnknownKey, S::SP_TrashIcon, &M::rvActionDelRazdelExecute},
        {"rvActionNewPodrazdel", "Новый подраздел", "", K::UnknownKey, S::SP_FileDialogToParent, &M::rvActionNewPodrazdelExecute},
        {"rvActionRename", "Переименовать", "", K::UnknownKey, S::SP_CustomBase, &M::rvActionRenameExecute},
        {"rvActionExportRazdel", "Экспорт", "", K::UnknownKey, S::SP_DriveFDIcon, &M::rvActionExportRazdelExecute},
        {"rvActionPrintPreviewRazdel", "Print Preview...", "", K::UnknownKey, S::SP_FileDialogContentsView, &M::rvActionPrintPreviewRazdelExecute},
        {"rvActionPrintRazdel", "Print...", "", K::UnknownKey, S::SP_CustomBase, &M::rvActionPrintRazdelExecute},
        {"rvActionUp", "Вверх", "", K::UnknownKey, S::SP_ArrowUp, &M::rvActionUpExecute},
        {"rvActionDown", "Вниз", "", K::UnknownKey, S::SP_ArrowDown, &M::rvActionDownExecute},
        {"rvActionLeft", "Влево", "", K::UnknownKey, S::SP_ArrowLeft, &M::rvActionLeftExecute},
        {"rvActionRight", "Вправо", "", K::UnknownKey, S::SP_ArrowRight, &M::rvActionRightExecute},
        {"rvActionFirst", "Перший", "", K::UnknownKey, S::SP_MediaSkipBackward, &M::rvActionFirstExecute},
        {"rvActionBackward", "Попередній", "", K::UnknownKey, S::SP_MediaSeekBackward, &M::rvActionBackwardExecute},
        {"rvActionLast", "Останній", "", K::UnknownKey, S::SP_MediaSkipForward, &M::rvActionLastExecute},
        {"rvActionForward", "Слідуючий", "", K::UnknownKey, S::SP_MediaSeekForward, &M::rvActionForwardExecute},
        {"rvActionToName", "Выделенный текст в заголовок", "", K::UnknownKey, S::SP_CustomBase, &M::rvActionToNameExecute},
        {"rvActionToNewRazdel", "Выделенный текст в новый раздел", "", K::UnknownKey, S::SP_CustomBase, &M::rvActionToNewRazdelExecute},
        {"rvActionToNewPodrazdel", "Выделенный текст в новый подраздел", "", K::UnknownKey, S::SP_CustomBase, &M::rvActionToNewPodrazdelExecute},
        {"N6", "Развернуть", "", K::UnknownKey, S::SP_CustomBase, &M::N6Click},
        {"N7", "Свернуть", "", K::UnknownKey, S::SP_CustomBase, &M::N7Click},
        {"N9", "Развернуть все", "", K::UnknownKey, S::SP_CustomBase, &M::N9Click},
        {"N10", "Свернуть все", "", K::UnknownKey, S::SP_CustomBase, &M::N10Click},
        // Insert.
        {"rvActionOLE", "Формула", "", K::UnknownKey, S::SP_CustomBase, &M::rvActionOLEExecute},
        // Help.
        {"rvActionHelp", "Справка", "", K::HelpContents, S::SP_DialogHelpButton, &M::rvActionHelpExecute},
        {"rvActionMail", "Письмо разработчикам", "", K::UnknownKey, S::SP_CustomBase, &M::rvActionMailExecute},
        {"rvActionWeb", "Quirevane на WEB", "", K::UnknownKey, S::SP_CustomBase, &M::rvActionWebExecute},
        {"rvActionAbout", "О программе", "", K::UnknownKey, S::SP_MessageBoxInformation, &M::rvActionAboutExecute},
    };

    for (const ActionRow &row : kActions) {
        // Names are ASCII and read as Latin-1; captions and hints are decoded as UTF-8. Each
        // action is parented to the window.
        auto *a = registerAction(QString::fromLatin1(row.name), new QAction(QString::fromUtf8(row.caption), this));
        a->setStatusTip(QString::fromUtf8(row.hint));
        // Example: rvActionNewRazdel has no hint, so its tooltip is its caption while its status
        // tip stays empty.
        a->setToolTip(QString::fromUtf8(*row.hint ? row.hint : row.caption));
        if (row.shortcut != K::UnknownKey)
            a->setShortcut(row.shortcut);
        // SP_CustomBase marks "no standard icon", and the studio's own icon for the action's name
        // is used instead.
        if (row.icon != S::SP_CustomBase)
            a->setIcon(style()->standardIcon(row.icon));
        else
            a->setIcon(studioIcon(a->objectName()));
        if (row.handler)
            connectHandler(a, this, row.handler);
    }
    // The export entry of the application menu opens the exports.
    auto *exports = new QMenu(this);
    // Every name here is a row of the table, registered by the loop above, so command finds each
    // one.
    for (const char *name : {"rvActionExportHTML", "Action3", "rvActionExportEXE", "Action4",
                             "rvActionExportDOCX", "rvActionExportRTF", "rvActionExportTXT"})
        exports->addAction(command(name));
    // Gives the submenu to the export entry, which has no handler of its own.
    action(QStringLiteral("rvActionExport"))->setMenu(exports);

    // Editing commands are registered after the window's own, so a shared name would leave the
    // editing action in m_actions.
    for (const QString &name : editingActions->names())
        registerAction(name, editingActions->action(name));
    // Shortcuts work wherever the focus is in the window.
    QWidget::addActions(QList<QAction *>(m_actions.cbegin(), m_actions.cend()));
}

// QHash::value yields nullptr for a name never registered.
QAction *TfrmMain::action(const QString &name) const { return m_actions.value(name); }

QAction *TfrmMain::command(const char *name) const
{
    // Resolves the name through action(), the same lookup the ribbon uses.
    return commandNamed([this](const QString &n) { return action(n); }, name);
}

} // namespace qv
