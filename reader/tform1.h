#pragma once
// The reader's one window: the chapter tree on the left, the chosen chapter read-only on the
// right, and a ribbon with one tab "Главная" of three groups ("Вид", "Раздел", "Помощь").
// Its creation takes the book out of the program file and shows the first chapter.

#include "reader/aboutbookpage.h"
#include "reader/bookopening.h"
#include "reader/bookcheck.h"
#include "reader/readerchaptertable.h"
#include "reader/embeddedbook.h"
#include "reader/readernavigation.h"

#include <QByteArray>
#include <QMainWindow>
#include <QRect>
#include <memory>

class QAction;
class QSplitter;

namespace qv {

class ChapterView;
class Ribbon;
class TreeView;
class ZoomPanel;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // `programPath` is the program file whose embedded book is shown: the reader's own.
    explicit TForm1(const QString &programPath = kOwnProgramFile, QWidget *parent = nullptr);

    // Start-up: the default book texts, an empty table and history, then the embedded book.
    void FormCreate();
    // Takes the embedded book found in the program file (read in place, from the program's own
    // bytes, while the window was being built) and reads it. A program file without a book, or
    // with a damaged one, reads nothing. The copy of the book in the temporary folder is left
    // later, once the window is up. Only the first call finds the book.
    void ExtractRes1();
    // Puts the embedded book's texts and chapter heads into the book texts, the chapter table
    // and the tree; when the whole book was read, shows the first chapter and sets the title.
    void Open();
    // Shows the chapter of the selected node, keeping the zoom.
    void ReloadRVE();
    // The enabled states of the tree-order and history commands.
    void ReloadButtons();

    void tvContentClick();
    void tvContentKeyPress(QChar key);
    void rveTextKeyPress(QChar key);
    void rvActionFullScreenExecute();
    void rvActionPrevItemExecute();
    void rvActionNextItemExecute();
    void rvActionFirstExecute();
    void rvActionBackExecute();
    void rvActionNextExecute();
    void rvActionLastExecute();
    void rvActionCollapseAllExecute();
    void rvActionExpandAllExecute();
    void rvActionAboutBookExecute();

    // The book texts (title, author, description, subject, key words); no chapters.
    const ReaderBook &bookTexts() const { return m_texts; }
    const ReaderNavigation &navigation() const { return m_navigation; }
    const ReaderChapterTable &chapters() const { return m_chapters; }
    // Absolute index of the selected node; -1 when none.
    int selectedIndex() const;
    // The check of the whole book away from the GUI, once the window has been painted; null
    // before that and for a program file without a book.
    const BookCheck *bookCheck() const { return m_bookCheck; }

    Ribbon *Ribbon1 = nullptr;
    QWidget *Panel1 = nullptr;
    TreeView *tvContent = nullptr;
    QSplitter *Splitter1 = nullptr;
    ChapterView *rveText = nullptr;
    ZoomPanel *zoomPanel = nullptr;  // under the page

    QAction *rvActionFullScreen = nullptr;
    QAction *rvActionPrevItem = nullptr;
    QAction *rvActionNextItem = nullptr;
    QAction *rvActionFirst = nullptr;
    QAction *rvActionBack = nullptr;
    QAction *rvActionNext = nullptr;
    QAction *rvActionLast = nullptr;
    QAction *rvActionCollapseAll = nullptr;
    QAction *rvActionExpandAll = nullptr;
    QAction *rvActionAboutBook = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void createActions();
    void createRibbon();
    void connectSignals();
    // A book found damaged after it was opened is refused as a whole: the window goes back to
    // what a reader without a book shows.
    void refuseBook();
    void startBookCheck();
    void selectNode(int index);
    // Selects the node, shows its chapter and refreshes the command states.
    void showNode(int index);
    // Esc: the ribbon comes back, and the window leaves full screen for its earlier bounds.
    void leaveFullScreen();

    QString m_programPath;
    BookOpening m_opening;  // under way from the start of the window's creation
    OpenedBook m_opened;
    std::unique_ptr<EmbeddedBook> m_book;
    BookCheck *m_bookCheck = nullptr;
    ReaderBook m_texts;
    ReaderChapterTable m_chapters;
    int m_nodeCount = 0;  // nodes in the tree, kept rather than counted in a large tree
    ReaderNavigation m_navigation;
    QRect m_boundsBeforeFullScreen;
};

} // namespace qv
