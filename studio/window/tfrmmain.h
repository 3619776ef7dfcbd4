#pragma once
// The studio's main window: the ribbon, the chapter tree, the page editor, and the open book
// (book/openbook.h). Handlers keep the names the system gives them; each gathers input, calls a
// plain class and shows the result. Public are the handlers driven from outside (the rest run
// through action(name)), the views to drive and the open book.

#include "book/openbook.h"
#include "platform/ui/filedialogstate.h"
#include "studio/chapters/chaptertree.h"
#include "studio/wholebook/assembledbook.h"
#include "studio/window/uitexts.h"

#include <QHash>
#include <QMainWindow>
#include <QStringList>

class QAction;
class QDockWidget;
class QKeyEvent;
class QMenu;
class QTextCharFormat;
class QTimer;

namespace qv {

class EditingActions;
class PageEditor;
class PageRuler;
class Ribbon;
class TfrmAbout;
class TfrmFormuls;
class TfrmPreview;
class TfrmProperties;

class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    // `arguments`: the command line after the program name; `programDir`: where the studio
    // looks for the files that ship beside it ("readme.rvf", the reader program, "help.pdf").
    explicit TfrmMain(const QStringList &arguments, const QString &programDir, QWidget *parent = nullptr);
    ~TfrmMain() override;

    // The window's action of the given name (its own or an editing command), or nullptr.
    QAction *action(const QString &name) const;

    // The other windows of the program, created after this one as its children (program entry).
    void setOtherWindows(TfrmProperties *properties, TfrmFormuls *formulas, TfrmAbout *about, TfrmPreview *preview);
    TfrmProperties *propertiesDialog() const { return frmProperties; }
    TfrmFormuls *formulaWindow() const { return frmFormuls; }
    TfrmAbout *aboutWindow() const { return frmAbout; }

    // The views, for driving them as the author does and looking at what they show.
    Ribbon &ribbon() const { return *ribbon1; }
    ChapterTree &chapterTree() const { return *tvContent; }
    PageEditor &pageEditor() const { return *srvText; }
    PageRuler &topRuler() const { return *rulerTop; }
    PageRuler &leftRuler() const { return *rulerLeft; }
    QMenu &treeMenu() const { return *ppmContent; }
    QMenu &editorMenu() const { return *ppmText; }
    EditingActions &editingCommands() const { return *editingActions; }
    // The language the window's texts come in.
    RVAControlPanel &controlPanel() { return RVAControlPanel1; }
    // The book (or chapter) last assembled for printing, preview or a whole-book export.
    const AssembledBook &assembledBook() const { return srvTemp; }
    // The one open and one save dialog every command shares.
    FileDialogState &openDialog() { return od; }
    FileDialogState &saveDialog() { return sd; }
    // True while a started HTML Help compiler is watched for its result.
    bool isWatchingHelpCompiler() const;

    // The open book, for the window's parts that work on it and for its tests.
    OpenBook &openBook() { return book; }
    const OpenBook &openBook() const { return book; }

    // Chapter table and editor.
    void StoreRVE();
    void ReloadRVE();
    void SwitchRazdel();
    void tvContentClick();

    // Book file.
    void Open();

    // The book's page settings into the editor and the assembled book.
    void changeProperties();

    // File commands and closing.
    void rvActionNew1Execute();
    void rvActionOpen1Execute();
    void rvActionSave1Execute();
    void rvActionSaveAs1Execute();

    // Chapter tree commands (tfrmmain_chapters.cpp).
    void rvActionNewRazdelExecute();
    void rvActionNewPodrazdelExecute();
    void rvActionRenameExecute();
    void rvActionDelRazdelExecute();
    void rvActionUpExecute();
    void rvActionDownExecute();
    void rvActionLeftExecute();
    void rvActionRightExecute();
    void rvActionFirstExecute();
    void rvActionBackwardExecute();
    void rvActionLastExecute();
    void rvActionForwardExecute();
    void rvActionToNameExecute();
    void rvActionToNewRazdelExecute();
    void rvActionToNewPodrazdelExecute();
    void N6Click();
    void N7Click();
    void N9Click();
    void N10Click();
    void tvContentDragDrop(const QModelIndex &target);
    void ReloadButtons();

    // Editor integration (tfrmmain_editor.cpp).
    void rvActionOLEExecute();
    void srvTextRVDblClick(const QByteArray &ClickedWord, int Style);

    // Links and view modes (tfrmmain_links.cpp).
    // The plain variant of a link's format: the same look without the link.
    static QTextCharFormat GetNonHypertextStyleNo(const QTextCharFormat &style);
    void srvTextHMenuClickButton(int index);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // The book written to a file, and the handlers of the window's own events: the close
    // question, the editor's keys and link clicks, a chapter title edited in place.
    FileStamp Save(const QString &fileName);
    bool FormCloseQuery();
    void RichViewEdit1KeyDown(QKeyEvent *event);
    void RichViewEdit1Jump(int position);
    void chapterTitleEdited();

    // Start-up (runs from the constructor).
    void FormCreate(const QStringList &arguments);
    void srvTextChange();

    // Book settings and closing.
    void rvActionPropertiesExecute();
    void actExitExecute();

    // Compile to reader (tfrmmain_compile.cpp).
    void rvActionExportEXEExecute();
    void Action5Execute();

    // Exports (tfrmmain_export.cpp).
    void Action3Execute();
    void rvActionExportDOCXExecute();
    void rvActionExportRTFExecute();
    void rvActionExportTXTExecute();
    void rvActionExportHTMLExecute();
    void Action4Execute();
    // Watches the running HTML Help compiler and opens its result.
    void Timer1Timer();
    void rvActionExportRazdelExecute();

    // Printing (tfrmmain_print.cpp).
    void rvActionPrint1Execute();
    void rvActionPrintPreview1Execute();
    void rvActionPrintPreviewRazdelExecute();
    void rvActionPrintRazdelExecute();

    // Editor integration (tfrmmain_editor.cpp): the formula window shown and the accepted
    // formula's picture put into the chapter; the studio's own insert-table command.
    void saveFormula();
    void rvActionInsertTable1Execute();

    // Help commands (tfrmmain_help.cpp).
    void rvActionHelpExecute();
    void rvActionMailExecute();
    void rvActionWebExecute();
    void rvActionAboutExecute();

    // Links and the style inspector (tfrmmain_links.cpp).
    void TerminateHyperlink();
    void rvActionStyleInspector1Showing(QDockWidget *form);
    void updateInspectorControl();

    void createControls();
    void createActions();
    void createRibbon();
    void createPopupMenus();
    void connectSignals();
    // The editor's double-click and the studio's own insert-table command (tfrmmain_editor.cpp).
    void connectEditorCommands();
    QAction *registerAction(const QString &name, QAction *action);
    // The command a table of commands names (a misspelt name stops the program: commandNamed).
    QAction *command(const char *name) const;

    // One close prompt for every command that may discard changes: true when the command may
    // go on (nothing to save, "No", or saved), false for "Cancel" or a save that did not happen.
    bool askToSaveChanges();
    // Asks for a book file name with `sd`; empty when cancelled.
    QString askBookFileName();
    // The open book into the file, then the file name and the modified flag follow. Nothing is
    // written when the book's own file changed on disk and the author does not agree to
    // overwrite it.
    void saveBookAs(const QString &fileName);
    // False when `fileName` is the book's file, someone changed it since it was opened or last
    // saved, and the author answers anything but "Yes" to overwriting it.
    bool mayOverwriteBookFile(const QString &fileName);
    void showNewBook();
    void setDocumentName();
    // The editor's view-mode buttons, link following and inspector docking.
    void createLinksAndViews();

    Ribbon *ribbon1 = nullptr;
    ChapterTree *tvContent = nullptr;
    PageEditor *srvText = nullptr;
    AssembledBook srvTemp;  // whole-book output and printing are assembled here
    PageRuler *rulerTop = nullptr;   // the two rulers of srvText
    PageRuler *rulerLeft = nullptr;
    QMenu *ppmContent = nullptr;
    QMenu *ppmText = nullptr;
    QTimer *Timer1 = nullptr;
    EditingActions *editingActions = nullptr;
    RVAControlPanel RVAControlPanel1{languageNamed(QStringLiteral("Russian"))};
    FileDialogState od{FileDialogState::Kind::Open};
    FileDialogState sd{FileDialogState::Kind::Save};
    TfrmProperties *frmProperties = nullptr;
    TfrmFormuls *frmFormuls = nullptr;
    TfrmAbout *frmAbout = nullptr;
    TfrmPreview *frmPreview = nullptr;
    const QString programDir;

    // The book open in the window; it is the window's for the whole run.
    OpenBook book;

    QHash<QString, QAction *> m_actions;
    bool m_created = false;
};

} // namespace qv
