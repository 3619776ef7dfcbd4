/*
 * Builds the main window and runs the open book's edit and file cycle. The constructor creates the
 * controls, actions, ribbon, popup menus and signal links in that order, then FormCreate sets up
 * the default book and opens any book named on the command line. The chapter tree picks a slot of
 * the book: StoreRVE writes the editor's content into the current chapter and ReloadRVE loads the
 * selected one, so a switch always stores before it reloads. New, open, save and close all pass
 * through askToSaveChanges, and saving checks the file stamp taken at open or last save before
 * overwriting. Signal handlers are wrapped in runHandler, whose boolean result FormCreate uses to
 * tell whether Open finished.
 */
#include "studio/window/tfrmmain.h"

#include "book/bookprefetch.h"
#include "book/chaptertreemodel.h"
#include "book/pageproperties.h"
#include "platform/core/filestamp.h"
#include "platform/core/workfolder.h"
#include "platform/editing/editingactions.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/pageeditor.h"
#include "platform/ui/pageruler.h"
#include "platform/ui/platformtranslations.h"
#include "platform/ui/ribbon.h"
#include "studio/normaltext.h"
#include "studio/studiotexts.h"
#include "studio/window/localizemainform.h"
#include "studio/window/mainribbon.h"
#include "studio/window/programfiles.h"
#include "studio/window/tfrmproperties.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

namespace qv {

namespace {
// Starting width in pixels of the chapter panel in the splitter; the page gets the rest.
constexpr int kTreePanelWidth = 200;
constexpr int kTreeIndent = 19;
// Milliseconds between Timer1Timer calls.
constexpr int kTimerInterval = 100;
// Starting client size of the window.
constexpr QSize kDesignSize(1409, 706);
} // namespace

TfrmMain::TfrmMain(const QStringList &arguments, const QString &programDir, QWidget *parent)
    : QMainWindow(parent), programDir(programDir)
{
    setObjectName(QStringLiteral("frmMain"));
    // Qt's buttons, dialogs, numbers and dates speak the language the studio's texts come in.
    setPlatformLanguage(localeOf(RVAControlPanel1.language));
    // The order is required: createControls makes editingActions, which createActions registers.
    // The ribbon and popup menus look actions up by name, so they must come after createActions.
    createControls();
    createActions();
    createRibbon();
    createPopupMenus();
    connectSignals();
    FormCreate(arguments);
    // Set only after FormCreate, so the editor loads done during start-up are ignored by the
    // changed handler.
    m_created = true;
}

TfrmMain::~TfrmMain() = default;

// Stores the pointers only. Each must be set before a command that uses it runs; for example,
// rvActionPropertiesExecute dereferences frmProperties.
void TfrmMain::setOtherWindows(TfrmProperties *properties, TfrmFormuls *formulas, TfrmAbout *about, TfrmPreview *preview)
{
    frmProperties = properties;
    frmFormuls = formulas;
    frmAbout = about;
    frmPreview = preview;
}

void TfrmMain::createControls()
{
    ribbon1 = new Ribbon(this);
    ribbon1->setObjectName(QStringLiteral("ribbon1"));
    ribbon1->setCaption(text::studio::programName);
    ribbon1->setApplicationMenuCaption(text::studio::applicationMenuCaption);
    // As the menu widget, the ribbon sits above the central splitter.
    setMenuWidget(ribbon1);

    tvContent = new ChapterTree;
    tvContent->setObjectName(QStringLiteral("tvContent"));
    // The tree's model is built over the window's own book, so it shows that book's chapters.
    tvContent->setChapterModel(new ChapterTreeModel(book, this));
    tvContent->setIndentation(kTreeIndent);
    auto *panel = new QWidget;
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(new QLabel(text::studio::contentsHeading));
    panelLayout->addWidget(tvContent);

    srvText = new PageEditor;
    srvText->setObjectName(QStringLiteral("srvText"));

    rulerTop = new PageRuler(Qt::Horizontal, srvText);
    rulerTop->setObjectName(QStringLiteral("rulerTop"));
    rulerLeft = new PageRuler(Qt::Vertical, srvText);
    rulerLeft->setObjectName(QStringLiteral("rulerLeft"));
    auto *page = new QWidget;
    auto *pageLayout = new QGridLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(0);
    pageLayout->addWidget(rulerTop, 0, 1);
    pageLayout->addWidget(rulerLeft, 1, 0);
    pageLayout->addWidget(srvText, 1, 1);

    auto *splitter = new QSplitter;
    splitter->addWidget(panel);
    splitter->addWidget(page);
    // Only the page stretches, so widening the window grows the editor and leaves the chapter
    // panel's width alone.
    splitter->setStretchFactor(1, 1);
    // width() is read before the resize below, so the page's share is computed from the window's
    // width at this point.
    splitter->setSizes({kTreePanelWidth, width() - kTreePanelWidth});
    setCentralWidget(splitter);
    // The window's inside, ribbon included, whatever the ribbon holds: its groups shrink to
    // the width.
    resize(kDesignSize);

    using Option = FileDialogState::Option;
    // The open dialog accepts only existing files. The save dialog prompts before overwriting and
    // refuses read-only targets.
    od.setOptions(Option::PathMustExist | Option::FileMustExist);
    sd.setOptions(Option::OverwritePrompt | Option::HideReadOnly | Option::PathMustExist | Option::NoReadOnlyReturn);

    // Created stopped; its timeout reaches Timer1Timer through connectSignals.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kTimerInterval);
    // Must exist before createActions, which registers its actions under their own names.
    editingActions = new EditingActions(srvText, this, this);
    // Runs last, once srvText and editingActions exist.
    createLinksAndViews();
}

void TfrmMain::createRibbon()
{
    // The ribbon gets its actions through a name lookup, so every name it uses must already be
    // registered; action() returns nullptr for an unknown name.
    buildMainRibbon(*ribbon1, [this](const QString &name) { return action(name); });
}

void TfrmMain::createPopupMenus()
{
    ppmContent = new QMenu(this);
    ppmContent->setObjectName(QStringLiteral("ppmContent"));
    for (const char *name : {"rvActionNewRazdel", "rvActionNewPodrazdel", "rvActionRename", "rvActionDelRazdel",
                             "", "N6", "N7", "", "N9", "N10"}) {
        // An empty name (its first char is the terminator) becomes a separator, so this menu has
        // two groups divided by separators.
        if (*name)
            ppmContent->addAction(command(name));
        else
            ppmContent->addSeparator();
    }
    ppmText = new QMenu(this);
    ppmText->setObjectName(QStringLiteral("ppmText"));
    for (const char *name : {"rvActionCut1", "rvActionCopy1", "rvActionPaste1", "rvActionFonts1", "rvActionParagraph1",
                             "rvActionObjectProperties1", "actAlignCell", "rvActionInsertHyperlink1",
                             "rvActionToName", "rvActionToNewRazdel", "rvActionToNewPodrazdel"}) {
        ppmText->addAction(command(name));
    }
    tvContent->setContextMenuPolicy(Qt::CustomContextMenu);
    // pos arrives in the tree viewport's coordinates and is mapped to the screen for popup.
    connect(tvContent, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { ppmContent->popup(tvContent->viewport()->mapToGlobal(pos)); });
    // A scroll area reports the pointer in its viewport's coordinates, as the tree does.
    srvText->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(srvText, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { ppmText->popup(srvText->viewport()->mapToGlobal(pos)); });
}

void TfrmMain::connectSignals()
{
    // A click on any item switches the editor to the selected chapter through SwitchRazdel.
    connect(tvContent, &ChapterTree::anyClick, this, [this] { runHandler(this, [this] { tvContentClick(); }); });
    // Moving the current item only refreshes the command buttons; the editor's content changes on
    // a click.
    connect(tvContent->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { runHandler(this, [this] { ReloadButtons(); }); });
    // target is copied into the inner lambda so it stays valid while the handler runs.
    connect(tvContent, &ChapterTree::chapterDropped, this,
            [this](const QModelIndex &target) { runHandler(this, [this, target] { tvContentDragDrop(target); }); });
    connect(tvContent, &ChapterTree::titleEdited, this, [this] { chapterTitleEdited(); });
    // Changes while the window is being created are neither stored nor counted.
    connect(srvText, &PageEditor::changed, this, [this] {
        if (m_created)
            runHandler(this, [this] { srvTextChange(); });
    });
    connect(srvText, &PageEditor::keyDown, this, [this](QKeyEvent *event) {
        runHandler(this, [this, event] { RichViewEdit1KeyDown(event); });
    });
    connect(Timer1, &QTimer::timeout, this, [this] { runHandler(this, [this] { Timer1Timer(); }); });
    connectEditorCommands();
}

void TfrmMain::FormCreate(const QStringList &arguments)
{
    try {
        // Called only to create the temporary folder; its result is not used here.
        workFolder(text::studio::tempFolderName);
    } catch (const Error &) {
        // Nothing reported at start: the commands that use the folder make it again and say why not.
    }
    // The book starts unmodified with default settings, and its tree is rebuilt inside
    // replaceTree's callback with a single new chapter.
    book.setModified(false);
    srvText->setBaseFont(normalTextFont());
    book.settings = BookSettings();
    setDocumentName();
    tvContent->chapterModel()->replaceTree([this] { book.startNew(text::book::newChapterTitle); });
    srvText->loadContent(book.content(0));
    srvText->formatContent();
    updateInspectorControl();
    // Localisation runs after the first chapter is loaded, and the editor's own modified flag is
    // cleared after all of it.
    LocalizeMainForm(*this);
    srvText->document()->setModified(false);

    // The readme is only shown: m_created is still false, so srvTextChange does not store it into
    // the chapter. An empty path or a failed open leaves the editor empty.
    const QString readme = FindProgramFile(programDir, text::studio::readmeFileName);
    QFile readmeFile(readme);
    if (!readme.isEmpty() && readmeFile.open(QIODevice::ReadOnly))
        srvText->loadContent(readmeFile.readAll());
    else
        srvText->clearContent();

    if (!arguments.isEmpty()) {
        // The arguments are joined with spaces, so a path the shell split at its spaces comes back
        // whole: {"D:\My", "Book.qvb"} becomes "D:\My Book.qvb".
        book.bookFileName = arguments.join(QLatin1Char(' '));
        // A book that fails to open leaves the default book, and no name to save it under.
        if (!runHandler(this, [this] { Open(); }))
            book.bookFileName.clear();
    }
    // Applies the page settings, then shows the selected chapter in place of the start-up text.
    changeProperties();
    ReloadRVE();
}

void TfrmMain::StoreRVE()
{
    // The content goes to curRazdel, the chapter ReloadRVE last loaded, not the chapter now
    // selected. It must therefore run before ReloadRVE moves curRazdel.
    book.storeContent(book.curRazdel(), srvText->saveContent());
}

void TfrmMain::ReloadRVE()
{
    const qint32 slot = tvContent->selectedSlot();
    if (!book.isHandedOut(slot))
        return;  // no chapter selected: the editor keeps the shown one
    // Loading resets the zoom, so it is saved and restored; a page viewed at 150% stays at 150%
    // after the switch.
    const float zoom = srvText->zoomPercent();
    srvText->loadContent(book.content(slot));
    srvText->formatContent();
    srvText->setZoomPercent(zoom);
    // Set after loading, so the next StoreRVE writes into the chapter now shown.
    book.setCurRazdel(slot);
}

void TfrmMain::SwitchRazdel()
{
    StoreRVE();
    ReloadRVE();
    // Buttons are refreshed last, for the chapter now current.
    ReloadButtons();
}

void TfrmMain::tvContentClick() { SwitchRazdel(); }

void TfrmMain::srvTextChange()
{
    StoreRVE();
    // Each edit stores the whole chapter into the book, so the book never lags behind the editor.
    book.setModified(true);
}

FileStamp TfrmMain::Save(const QString &fileName)
{
    return saveBookFile(fileName, book.bookData());
}

void TfrmMain::Open()
{
    // The book is touched only after this returns, so a throw leaves the open book as it was.
    const BookData loaded = loadBookFileStarted(book.bookFileName, book.settings);  // all or nothing
    book.settings = loaded.settings;
    book.bookFileStamp = loaded.fileStamp;
    setDocumentName();
    // The tree is rebuilt with the loaded chapters. The selected chapter is then shown, and the
    // loaded settings applied to it and to srvTemp.
    tvContent->chapterModel()->replaceTree([this, &loaded] { book.installChapters(loaded.chapters); });
    ReloadRVE();
    changeProperties();
}

void TfrmMain::changeProperties()
{
    // The editor's page properties are read, adjusted by the book settings through the free
    // function of the same name, and written back. srvTemp takes the same settings.
    PageProperties page = srvText->pageProperties();
    qv::changeProperties(book.settings, page);
    srvText->setPageProperties(page);
    srvTemp.setUp(book.settings);
}

void TfrmMain::rvActionPropertiesExecute()
{
    frmProperties->fillFrom(book.settings);
    // A cancelled dialog leaves the settings untouched and the book unmodified.
    if (frmProperties->exec() != QDialog::Accepted)
        return;
    frmProperties->readInto(book.settings);
    changeProperties();
    setDocumentName();
    book.setModified(true);
}

void TfrmMain::setDocumentName() { ribbon1->setDocumentName(book.settings.infTitle); }

void TfrmMain::showNewBook()
{
    // Unlike start-up, the first chapter of a new book takes newBookChapterTitle.
    tvContent->chapterModel()->replaceTree([this] { book.startNew(text::studio::newBookChapterTitle); });
    srvText->clearContent();
    srvText->formatContent();
}

void TfrmMain::rvActionNew1Execute()
{
    // False means "Cancel" or a save that did not happen, so the current book stays open.
    if (!askToSaveChanges())
        return;
    showNewBook();
    // The new book has no file yet: the next save asks for one instead of overwriting the last.
    book.bookFileName.clear();
    book.bookFileStamp.reset();
    book.setModified(false);
}

void TfrmMain::rvActionOpen1Execute()
{
    if (!askToSaveChanges())
        return;
    od.setDefaultExt(text::studio::bookExtension);
    od.setFilter(text::studio::bookFilter);
    if (!od.execute(this))
        return;
    const QString previous = book.bookFileName;
    book.bookFileName = od.fileName();
    try {
        Open();
    } catch (...) {
        book.bookFileName = previous;  // the previous book is still open: keep saving it where it was
        throw;
    }
    // Reached only when Open returned, so a failed open keeps the old book's modified flag.
    book.setModified(false);
}

QString TfrmMain::askBookFileName()
{
    sd.setDefaultExt(text::studio::bookExtension);
    sd.setFileName(text::studio::bookDefaultFileName);
    sd.setFilter(text::studio::bookFilter);
    // Callers test the result with isEmpty to detect a cancelled dialog.
    return sd.execute(this) ? sd.fileName() : QString();
}

bool TfrmMain::mayOverwriteBookFile(const QString &fileName)
{
    // A different file, or a book never opened or saved (no stamp), needs no check.
    if (fileName != book.bookFileName || !book.bookFileStamp)
        return true;
    const std::optional<FileStamp> now = fileStamp(fileName);
    if (!now || *now == *book.bookFileStamp)
        return true;  // unchanged, or gone: nothing of anyone else's is lost
    // The question shows the path with native separators, and only "Yes" allows the write.
    return messageBox(this, {text::studio::bookFileChangedQuestion.arg(QDir::toNativeSeparators(fileName)),
                             text::studio::programName, QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No})
        == QMessageBox::Yes;
}

void TfrmMain::saveBookAs(const QString &fileName)
{
    if (!mayOverwriteBookFile(fileName))
        return;
    // The name is taken before writing. Save returns the written file's stamp, which the next
    // mayOverwriteBookFile compares against.
    book.bookFileName = fileName;
    book.bookFileStamp = Save(fileName);
    book.setModified(false);
}

void TfrmMain::rvActionSave1Execute()
{
    // A book with no file yet asks for a name, and a cancelled dialog saves nothing.
    const QString fileName = book.bookFileName.isEmpty() ? askBookFileName() : book.bookFileName;
    if (!fileName.isEmpty())
        saveBookAs(fileName);
}

void TfrmMain::rvActionSaveAs1Execute()
{
    const QString fileName = askBookFileName();
    if (!fileName.isEmpty())
        saveBookAs(fileName);
}

bool TfrmMain::askToSaveChanges()
{
    if (!book.isModified())
        return true;
    switch (messageBox(this, {text::studio::saveChangesQuestion, text::studio::programName, QMessageBox::Information,
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel})) {
    case QMessageBox::Yes:
        rvActionSave1Execute();  // a failed write throws: the caller stops there
        return !book.isModified();  // still modified: the save dialog was cancelled
    case QMessageBox::No:
        return true;
    // "Cancel", or any other way the box is closed, stops the command.
    default:
        return false;
    }
}

bool TfrmMain::FormCloseQuery() { return askToSaveChanges(); }

void TfrmMain::closeEvent(QCloseEvent *event)
{
    // Starts false, so if the handler does not complete, the window stays open.
    bool canClose = false;
    runHandler(this, [this, &canClose] { canClose = FormCloseQuery(); });
    if (canClose)
        event->accept();
    else
        event->ignore();
}

// close() goes through closeEvent, so exiting asks about unsaved changes too.
void TfrmMain::actExitExecute() { close(); }

} // namespace qv
