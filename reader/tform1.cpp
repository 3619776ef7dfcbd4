/*
 * Builds the reader window and fills it from the embedded book. A tree click or a command selects
 * a node; ReloadRVE loads that node's chapter from the chapter table at the kept zoom, and
 * ReloadButtons sets the command states from the navigation. After the page's first paint the
 * whole book is checked away from the GUI, and a failed check, or a chapter read that leaves the
 * book damaged, empties the window through refuseBook.
 */
#include "reader/tform1.h"

#include "platform/ui/handlerguard.h"
#include "platform/ui/ribbon.h"
#include "platform/ui/treeview.h"
#include "reader/chapterview.h"
#include "reader/readericons.h"
#include "reader/zoompanel.h"

#include <QAction>
#include <QKeyEvent>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qv {

namespace {
// The client is 1014 by 686; the splitter gives the tree 201 of that width and the page the
// remaining 813.
constexpr QSize kClientSize(1014, 686);
constexpr int kRibbonHeight = 143;
constexpr int kTreeWidth = 201;
constexpr int kTreeIndent = 19;
// eventFilter maps the Escape key to this character, so both key handlers compare one value.
constexpr QChar kEsc(27);
} // namespace

TForm1::TForm1(const QString &programPath, QWidget *parent)
    : QMainWindow(parent), m_programPath(programPath), m_opening(programPath)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    resize(kClientSize);
    // Controls come before the actions, and the actions before the ribbon that places them;
    // FormCreate runs last, once every widget it uses exists.
    createControls();
    createActions();
    createRibbon();
    connectSignals();
    FormCreate();
}

void TForm1::createControls()
{
    auto *client = new QWidget(this);
    auto *layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Ribbon1 = new Ribbon(client);
    Ribbon1->setObjectName(QStringLiteral("Ribbon1"));
    Ribbon1->setFixedHeight(kRibbonHeight);
    // The reader's ribbon has neither an application menu nor a quick access toolbar.
    if (auto *menuButton = Ribbon1->findChild<QToolButton *>(QStringLiteral("applicationMenuButton")))
        menuButton->hide();
    Ribbon1->quickAccessToolBar()->hide();
    layout->addWidget(Ribbon1);

    Panel1 = new QWidget(client);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto *panelLayout = new QVBoxLayout(Panel1);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    Splitter1 = new QSplitter(Qt::Horizontal, Panel1);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setChildrenCollapsible(false);
    tvContent = new TreeView(Splitter1);
    tvContent->setObjectName(QStringLiteral("tvContent"));
    tvContent->setIndentation(kTreeIndent);
    tvContent->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto *page = new QWidget(Splitter1);
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(0);
    rveText = new ChapterView(page);
    rveText->setObjectName(QStringLiteral("rveText"));
    pageLayout->addWidget(rveText, 1);
    zoomPanel = new ZoomPanel(rveText, page);
    pageLayout->addWidget(zoomPanel);
    // Only the page stretches when the window is resized; the tree keeps its width.
    Splitter1->setStretchFactor(1, 1);
    Splitter1->setSizes({kTreeWidth, kClientSize.width() - kTreeWidth});
    panelLayout->addWidget(Splitter1);
    layout->addWidget(Panel1, 1);

    setCentralWidget(client);
}

void TForm1::createActions()
{
    // Each action gets its icon, caption and object name, with its handler connected; the four
    // tree-order moves get no caption.
    auto make = [this](QAction *&action, const char *name, const QString &caption, ReaderIcon icon,
                       void (TForm1::*handler)()) {
        action = new QAction(readerIcon(icon), caption, this);
        action->setObjectName(QString::fromLatin1(name));
        connectHandler(action, this, handler);
    };
    make(rvActionFullScreen, "rvActionFullScreen", QStringLiteral("Полный экран"),
         ReaderIcon::FullScreen, &TForm1::rvActionFullScreenExecute);
    make(rvActionPrevItem, "rvActionPrevItem", QStringLiteral("Назад"),
         ReaderIcon::PreviousInHistory, &TForm1::rvActionPrevItemExecute);
    make(rvActionNextItem, "rvActionNextItem", QStringLiteral("Вперед"),
         ReaderIcon::NextInHistory, &TForm1::rvActionNextItemExecute);
    make(rvActionFirst, "rvActionFirst", QString(), ReaderIcon::First, &TForm1::rvActionFirstExecute);
    make(rvActionBack, "rvActionBack", QString(), ReaderIcon::Back, &TForm1::rvActionBackExecute);
    make(rvActionNext, "rvActionNext", QString(), ReaderIcon::Next, &TForm1::rvActionNextExecute);
    make(rvActionLast, "rvActionLast", QString(), ReaderIcon::Last, &TForm1::rvActionLastExecute);
    make(rvActionCollapseAll, "rvActionCollapseAll", QStringLiteral("Свернуть все"),
         ReaderIcon::CollapseAll, &TForm1::rvActionCollapseAllExecute);
    make(rvActionExpandAll, "rvActionExpandAll", QStringLiteral("Развернуть все"),
         ReaderIcon::ExpandAll, &TForm1::rvActionExpandAllExecute);
    make(rvActionAboutBook, "rvActionAboutBook", QStringLiteral("О книге"),
         ReaderIcon::AboutBook, &TForm1::rvActionAboutBookExecute);
}

void TForm1::createRibbon()
{
    using Size = RibbonGroup::Size;
    RibbonTab *home = Ribbon1->addTab(QStringLiteral("tabHome"), QStringLiteral("Главная"));
    RibbonGroup *view = home->addGroup(QStringLiteral("groupView"), QStringLiteral("Вид"));
    view->addButton(rvActionFullScreen, Size::Large);
    RibbonGroup *chapter = home->addGroup(QStringLiteral("groupChapter"), QStringLiteral("Раздел"));
    chapter->addButton(rvActionPrevItem, Size::Large);
    chapter->addButton(rvActionNextItem, Size::Large, {}, true);
    for (QAction *move : {rvActionFirst, rvActionBack, rvActionNext, rvActionLast})
        chapter->addButton(move, Size::SmallIconOnly, {}, true);
    chapter->addButton(rvActionCollapseAll, Size::Large);
    chapter->addButton(rvActionExpandAll, Size::Large);
    RibbonGroup *help = home->addGroup(QStringLiteral("groupHelp"), QStringLiteral("Помощь"));
    help->addButton(rvActionAboutBook, Size::Large);
}

void TForm1::connectSignals()
{
    connect(tvContent, &TreeView::anyClick, this,
            [this] { runHandler(this, [this] { tvContentClick(); }); });
    // The tree and the page are filtered for keys; the page's viewport is filtered because it, not
    // the page, receives the paint events.
    tvContent->installEventFilter(this);
    rveText->installEventFilter(this);
    rveText->viewport()->installEventFilter(this);
}

void TForm1::FormCreate()
{
    m_texts = ReaderBook();
    Ribbon1->setCaption(m_texts.title);
    try {
        // Any exception while taking or reading the book is swallowed, leaving the default texts
        // and an empty tree.
        ExtractRes1();
    } catch (...) {
        // A reader without a readable book starts empty and says nothing.
    }
    // The click history starts as [0] over the tree that was read.
    m_navigation.reset(m_nodeCount);
    if (m_navigation.nodeCount() > 0) {
        selectNode(0);
        ReloadButtons();
    }
}

void TForm1::ExtractRes1()
{
    // The opening's result is taken here; its book moves into m_book, and Open reads the texts and
    // nodes that result holds.
    m_opened = m_opening.take();
    m_book = std::move(m_opened.book);
    if (m_book->present())
        Open();
}

void TForm1::Open()
{
    // Exchanging the texts out means a second Open finds nullopt and returns without touching the
    // window.
    std::optional<ReaderBook> book = std::exchange(m_opened.texts, std::nullopt);
    if (!book)
        return;
    m_texts = std::move(*book);
    m_chapters.clear(m_book.get());
    // Slots follow node order; set refuses any index at or past kSlots, so nodes beyond the table
    // get no content.
    for (qsizetype k = 0; k < m_opened.nodeCount; ++k)
        m_chapters.set(int(k), m_texts.chapters[k]);
    m_texts.chapters.clear();  // the chapter table holds them now
    tvContent->clear();
    tvContent->addTopLevelItems(m_opened.takeNodes());
    m_nodeCount = m_opened.nodeCount;
    // An incomplete book still gets its tree, but no chapter is shown and no title is set.
    if (!m_texts.complete || tvContent->topLevelItemCount() == 0)
        return;
    selectNode(0);
    ReloadRVE();
    // If reading the first chapter found the book damaged, ReloadRVE has already refused it.
    if (!m_book->damaged())
        Ribbon1->setCaption(m_texts.title);
}

void TForm1::refuseBook()
{
    m_texts = ReaderBook();
    Ribbon1->setCaption(m_texts.title);
    m_chapters.clear(nullptr);
    tvContent->clear();
    m_nodeCount = 0;
    rveText->clearContent();
    m_navigation.reset(0);
    ReloadButtons();
}

void TForm1::startBookCheck()
{
    // At most one check runs, and only for a book that is present and not yet damaged.
    if (m_bookCheck || !m_book || !m_book->present() || m_book->damaged())
        return;
    m_bookCheck = new BookCheck(m_programPath, m_book->placed(), this);
    // A check that finds the book not intact empties the window; an intact one changes nothing.
    connect(m_bookCheck, &BookCheck::finished, this, [this](bool intact) {
        if (!intact)
            refuseBook();
    });
    m_bookCheck->start();
}

int TForm1::selectedIndex() const
{
    return tvContent->absoluteIndex(tvContent->currentItem());
}

void TForm1::selectNode(int index)
{
    // A missing node, such as index -1 or one past the tree, raises the tree view's Invalid index.
    QTreeWidgetItem *node = tvContent->itemAtAbsoluteIndex(index);
    if (!node)
        throw Error(text::reader::invalidIndex);
    tvContent->setCurrentItem(node);
    tvContent->scrollToItem(node);
}

void TForm1::showNode(int index)
{
    selectNode(index);
    ReloadRVE();
    ReloadButtons();
}

void TForm1::ReloadRVE()
{
    // The new chapter loads at 100 % into another document, so the zoom is read before clearing
    // and set again afterwards.
    const float zoom = rveText->zoomPercent();
    rveText->clearContent();
    if (QTreeWidgetItem *node = tvContent->currentItem()) {
        // The slot comes from the node's UserRole data, not from its absolute index.
        const QByteArray content = m_chapters.at(node->data(0, Qt::UserRole).toInt());
        // An empty array can mean a failed check; the damaged flag tells that apart from an empty
        // slot.
        if (m_book && m_book->damaged()) {
            refuseBook();
            return;
        }
        rveText->loadContent(content);
    }
    rveText->setZoomPercent(zoom);
}

void TForm1::ReloadButtons()
{
    const ReaderNavigation::States s = m_navigation.states(selectedIndex());
    rvActionFirst->setEnabled(s.first);
    rvActionBack->setEnabled(s.back);
    rvActionNext->setEnabled(s.next);
    rvActionLast->setEnabled(s.last);
    rvActionPrevItem->setEnabled(s.previousItem);
    rvActionNextItem->setEnabled(s.nextItem);
}

void TForm1::tvContentClick()
{
    // click refuses the node clicked last and nodes outside the tree, so a repeated click neither
    // reloads nor grows the history.
    if (m_navigation.click(selectedIndex())) {
        ReloadRVE();
        ReloadButtons();
    }
}

void TForm1::rvActionPrevItemExecute()
{
    if (const std::optional<int> node = m_navigation.previousItem())
        showNode(*node);
}

void TForm1::rvActionNextItemExecute()
{
    if (const std::optional<int> node = m_navigation.nextItem())
        showNode(*node);
}

void TForm1::rvActionFirstExecute()
{
    // A target past either end throws Invalid index out of the handler before the selection
    // changes.
    tvContent->setFocus();
    showNode(m_navigation.first());
}

void TForm1::rvActionBackExecute()
{
    tvContent->setFocus();
    // Back and Next start from the tree's selection, not from the history position, and record
    // nothing in the history.
    showNode(m_navigation.back(selectedIndex()));
}

void TForm1::rvActionNextExecute()
{
    tvContent->setFocus();
    showNode(m_navigation.next(selectedIndex()));
}

void TForm1::rvActionLastExecute()
{
    tvContent->setFocus();
    showNode(m_navigation.last());
}

void TForm1::rvActionCollapseAllExecute() { tvContent->collapseAll(); }

void TForm1::rvActionExpandAllExecute() { tvContent->expandAll(); }

void TForm1::rvActionAboutBookExecute()
{
    // The about page is written into the current document at 100 % and then brought to the current
    // zoom.
    writeAboutBookPage(*rveText->document(), m_texts);
    rveText->zoomNewContent();
}

void TForm1::rvActionFullScreenExecute()
{
    Ribbon1->hide();
    if (!isFullScreen()) {
        // The bounds are saved only on entering, so a second press while in full screen keeps the
        // earlier bounds.
        m_boundsBeforeFullScreen = geometry();
        showFullScreen();
    }
    // Focus goes to the page, whose key filter catches Esc to leave full screen.
    rveText->setFocus();
}

void TForm1::leaveFullScreen()
{
    Ribbon1->show();
    if (isFullScreen()) {
        showNormal();
        setGeometry(m_boundsBeforeFullScreen);
    }
}

void TForm1::tvContentKeyPress(QChar key)
{
    if (key == kEsc)
        leaveFullScreen();
}

void TForm1::rveTextKeyPress(QChar key)
{
    if (key == kEsc)
        leaveFullScreen();
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    // Paints before the check exists each post a zero-delay call; startBookCheck's own guard turns
    // away the extra ones.
    if (event->type() == QEvent::Paint && watched == rveText->viewport() && !m_bookCheck) {
        // The rest of the book is checked once the page has been painted, never before.
        QTimer::singleShot(0, this, &TForm1::startBookCheck);
    }
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Escape maps to kEsc, a key without text to a null QChar, and any other key to the first
        // character of its text.
        const QChar ch = key->key() == Qt::Key_Escape ? kEsc
                         : key->text().isEmpty()      ? QChar()
                                                      : key->text().front();
        if (watched == tvContent)
            tvContentKeyPress(ch);
        else if (watched == rveText)
            rveTextKeyPress(ch);
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace qv
