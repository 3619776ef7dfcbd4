/*
 * Builds the ribbon in three layers: Ribbon holds the top row and a QTabWidget of RibbonTab pages,
 * each RibbonTab lays RibbonGroup frames side by side, and each group lays its QToolButtons out in
 * columns. A tab calls fitGroups when it is shown, resized or asked to lay out again. fitGroups
 * measures every group at each fit with one spare ruler button, chooses a fit per group from
 * widths alone, and hands it to setFit. setFit rebuilds a group's button layout only when its fit
 * changes. Ribbon also keeps its window's title in step with the caption row, and owns Alt
 * shortcuts for tabs that are found again by object name.
 */
#include "platform/ui/ribbon.h"

#include "platform/ui/applicationmenu.h"
#include "platform/ui/elidedlabel.h"
#include "platform/ui/ribbonkeytips.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QShortcut>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

namespace qv {

namespace {
// At most this many small buttons share a column before columns() opens another one.
constexpr int kSmallPerColumn = 3;
constexpr int kLargeIcon = 32;
constexpr int kSmallIcon = 16;
// Every group has this fixed height; a tab is this plus twice kTabMargin, so 96 + 2 * 2 = 100
// pixels tall.
constexpr int kGroupHeight = 96;
constexpr int kButtonSpacing = 2;
constexpr int kGroupSpacing = 3;
// Used both for the tab's layout margins and in fitGroups' available width, so the two must agree.
constexpr int kTabMargin = 2;
} // namespace

// The caption label goes in first; arrange then inserts the button row at index 0 above it, so
// after construction m_buttons is never null.
RibbonGroup::RibbonGroup(const QString &name, const QString &caption, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(name);
    setFrameShape(QFrame::StyledPanel);
    setFixedHeight(kGroupHeight);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);  // buttons never squeezed
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(3, 2, 3, 1);
    m_layout->setSpacing(0);
    m_caption = new QLabel(caption, this);
    m_caption->setTextFormat(Qt::PlainText);
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setEnabled(false);
    m_layout->addWidget(m_caption);
    arrange();
}

QString RibbonGroup::caption() const { return m_caption->text(); }

// The collapsed button exists only once the group has been collapsed; before that,
// createCollapsedButton copies the caption when it makes the button.
void RibbonGroup::setCaption(const QString &caption)
{
    m_caption->setText(caption);
    if (m_collapsed)
        m_collapsed->setText(caption);
}

QIcon RibbonGroup::icon() const
{
    // An empty group gives a null icon, so its collapsed button would show only the caption.
    return m_entries.isEmpty() ? QIcon() : m_entries.first().button->icon();
}

// The button and its drop-down menu are children of the group, so they go with it; arrange runs on
// each call so the new button takes its place at the current fit.
QToolButton *RibbonGroup::addButton(QAction *action, Size size, const QList<QAction *> &dropDown,
                                    bool newColumn)
{
    auto *button = new QToolButton(this);
    button->setDefaultAction(action);  // shows iconText(): the caption without "..." and "&"
    button->setAutoRaise(true);
    // dropDown is checked first, so the action's own menu decides the pop-up mode only when no
    // dropDown list is given.
    if (!dropDown.isEmpty()) {
        auto *menu = new QMenu(button);
        menu->addActions(dropDown);
        button->setMenu(menu);
        button->setPopupMode(QToolButton::MenuButtonPopup);
    } else if (action->menu()) {
        button->setPopupMode(QToolButton::InstantPopup);
    }
    m_entries.append({button, size, newColumn});
    arrange();
    return button;
}

// Only Compact changes a size, and only Large to Small; Small and SmallIconOnly are shown as built
// at every fit.
RibbonGroup::Size RibbonGroup::shownSize(const Entry &entry, Fit fit)
{
    return fit == Fit::Compact && entry.size == Size::Large ? Size::Small : entry.size;
}

// A Large entry always takes a column alone and closes the open one; small entries fill the last
// column until it holds kSmallPerColumn, a Large one comes between, or newColumn is set. For
// example Small, Small, Large and four Small give [S S], [L], [S S S], [S].
QList<QList<const RibbonGroup::Entry *>> RibbonGroup::columns(Fit fit) const
{
    QList<QList<const Entry *>> result;
    bool open = false;  // the last column takes further small buttons
    for (const Entry &entry : m_entries) {
        if (shownSize(entry, fit) == Size::Large) {
            result.append(QList<const Entry *>{&entry});
            open = false;
            continue;
        }
        // A new column starts when no small column is open, when asked, or when the open one is
        // full.
        if (!open || entry.newColumn || result.last().size() == kSmallPerColumn)
            result.append(QList<const Entry *>());
        result.last().append(&entry);
        open = true;
    }
    return result;
}

namespace {

// The size hint a button of that text, icon and pop-up mode would have at `size`.
QSize hintAs(QToolButton &ruler, const QFont &font, const QString &text, const QIcon &icon,
             QToolButton::ToolButtonPopupMode popupMode, RibbonGroup::Size size)
{
    // The size hint depends on each of these properties, so all of them are set on every call and
    // nothing left from an earlier measurement carries over.
    ruler.setFont(font);
    ruler.setText(text);
    ruler.setIcon(icon);
    ruler.setPopupMode(popupMode);
    if (size == RibbonGroup::Size::Large) {
        ruler.setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        ruler.setIconSize(QSize(kLargeIcon, kLargeIcon));
    } else {
        ruler.setToolButtonStyle(size == RibbonGroup::Size::SmallIconOnly ? Qt::ToolButtonIconOnly
                                                                          : Qt::ToolButtonTextBesideIcon);
        ruler.setIconSize(QSize(kSmallIcon, kSmallIcon));
    }
    return ruler.sizeHint();
}

} // namespace

// At Collapsed the width is that of a large button with the group's caption and first icon, set up
// as createCollapsedButton sets it up. Otherwise each column is as wide as its widest button, the
// columns are summed with kButtonSpacing between them, and the group is never narrower than its
// caption. For example columns of 60, 40 and 50 give 150 + 2 * 2 = 154; a caption hint of 170
// would win instead.
int RibbonGroup::widthAt(Fit fit, QToolButton &ruler) const
{
    const QMargins margins = m_layout->contentsMargins();
    // Both side margins of the layout (3 + 3 as set in the constructor) plus the frame on both
    // sides.
    const int frame = 2 * frameWidth() + margins.left() + margins.right();
    if (fit == Fit::Collapsed)
        return frame + hintAs(ruler, font(), caption(), icon(), QToolButton::InstantPopup, Size::Large).width();
    // The ruler measures instead of the buttons themselves, because those are styled for the
    // current fit, not the one asked about.
    const auto columns = this->columns(fit);
    int width = 0;
    for (const auto &column : columns) {
        int widest = 0;
        for (const Entry *entry : column)
        {
            const QToolButton &b = *entry->button;
            widest = std::max(widest, hintAs(ruler, b.font(), b.text(), b.icon(), b.popupMode(),
                                              shownSize(*entry, fit)).width());
        }
        width += widest;
    }
    if (columns.size() > 1)
        width += int(columns.size() - 1) * kButtonSpacing;
    return frame + std::max(width, m_caption->sizeHint().width());
}

void RibbonGroup::setFit(Fit fit)
{
    // Returning early keeps repeated fitting at an unchanged width from rebuilding the layout.
    if (fit == m_fit)
        return;
    m_fit = fit;
    arrange();
}

// Lays the buttons out anew for the fit; the buttons themselves stay, so whatever refers to
// them (menus, the pressed button) keeps working.
void RibbonGroup::arrange()
{
    // Deleting a layout frees only the layout items, including the nested column stacks; the
    // buttons are children of the group and survive. Removing the row from m_layout first keeps
    // m_layout from holding a deleted item.
    if (m_buttons) {
        m_layout->removeItem(m_buttons);
        delete m_buttons;
    }
    m_buttons = new QHBoxLayout;
    m_buttons->setSpacing(kButtonSpacing);
    // Index 0 puts the button row above the caption (and above the collapsed button), and stretch
    // 1 gives it the spare height.
    m_layout->insertLayout(0, m_buttons, 1);
    const bool collapsed = m_fit == Fit::Collapsed;
    // The collapsed button is made on the first collapse only; afterwards it is kept and just
    // shown or hidden.
    if (collapsed && !m_collapsed)
        createCollapsedButton();
    if (m_collapsed)
        m_collapsed->setVisible(collapsed);
    m_caption->setVisible(!collapsed);
    // While collapsed the real buttons are hidden, but they and their actions stay, and
    // fillCollapsedMenu reaches the actions through them.
    for (const Entry &entry : m_entries)
        entry.button->setVisible(!collapsed);
    if (collapsed)
        return;
    for (const auto &column : columns(m_fit)) {
        QVBoxLayout *stack = nullptr;
        for (const Entry *entry : column) {
            QToolButton *button = entry->button;
            const Size size = shownSize(*entry, m_fit);
            // Large buttons expand vertically to fill the row's height; small ones keep a fixed
            // height and stack in one vertical layout per column.
            if (size == Size::Large) {
                button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
                button->setIconSize(QSize(kLargeIcon, kLargeIcon));
                button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
                m_buttons->addWidget(button);
                continue;
            }
            button->setToolButtonStyle(size == Size::SmallIconOnly ? Qt::ToolButtonIconOnly
                                                                   : Qt::ToolButtonTextBesideIcon);
            button->setIconSize(QSize(kSmallIcon, kSmallIcon));
            button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
            // The stack is made lazily: a column holding a Large entry never needs one, as
            // columns() keeps Large entries alone.
            if (!stack) {
                stack = new QVBoxLayout;
                stack->setSpacing(0);
                m_buttons->addLayout(stack);
            }
            stack->addWidget(button, 0, Qt::AlignLeft);
        }
        // The stretch keeps a short column's buttons at its top rather than spread over the
        // height.
        if (stack)
            stack->addStretch();
    }
}

// Position 1 lies between the button row and the caption. The menu is filled on aboutToShow, so it
// shows the buttons as they are when opened, including ones added after the collapse.
void RibbonGroup::createCollapsedButton()
{
    m_collapsed = new QToolButton(this);
    m_collapsed->setText(caption());
    m_collapsed->setIcon(icon());
    m_collapsed->setAutoRaise(true);
    m_collapsed->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_collapsed->setIconSize(QSize(kLargeIcon, kLargeIcon));
    m_collapsed->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_collapsed->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(m_collapsed);
    connect(menu, &QMenu::aboutToShow, this, &RibbonGroup::fillCollapsedMenu);
    m_collapsed->setMenu(menu);
    m_layout->insertWidget(1, m_collapsed, 1);
}

// The collapsed group's menu: its commands in the order of its buttons, with what a button
// drops down following it.
void RibbonGroup::fillCollapsedMenu()
{
    // The menu is cleared and refilled on every opening. Only a split button's list is spread out
    // here; an action that carries its own menu shows it as a submenu once the action is added.
    QMenu *menu = m_collapsed->menu();
    menu->clear();
    for (const Entry &entry : m_entries) {
        menu->addAction(entry.button->defaultAction());
        if (entry.button->popupMode() == QToolButton::MenuButtonPopup && entry.button->menu())
            menu->addActions(entry.button->menu()->actions());
    }
}

// The trailing stretch lets addGroup insert before it, keeping the groups packed to the left. The
// ruler has no parent and is owned by m_ruler.
RibbonTab::RibbonTab(const QString &name, QWidget *parent)
    : QWidget(parent), m_ruler(std::make_unique<QToolButton>())
{
    setObjectName(name);
    // As wide as the window lets it be: the groups shrink to fit.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setFixedHeight(kGroupHeight + 2 * kTabMargin);
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(kTabMargin, kTabMargin, kTabMargin, kTabMargin);
    m_layout->setSpacing(kGroupSpacing);
    m_layout->addStretch();
}

// Defined here, where QToolButton is complete, as the unique_ptr's deleter needs it.
RibbonTab::~RibbonTab() = default;

RibbonGroup *RibbonTab::addGroup(const QString &name, const QString &caption)
{
    // The name becomes the group's object name, through which group() finds it again among the
    // tab's direct children; with duplicate names only one of them is returned.
    auto *group = new RibbonGroup(name, caption, this);
    m_layout->insertWidget(m_layout->count() - 1, group);
    m_groups.append(group);
    return group;
}

RibbonGroup *RibbonTab::group(const QString &name) const
{
    return findChild<RibbonGroup *>(name, Qt::FindDirectChildrenOnly);
}

bool RibbonTab::event(QEvent *event)
{
    // A caption or a button that changed its width: the groups are fitted again before the
    // layout places them. A page fits its groups when it shows, at the width it shows with.
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show)
        fitGroups();
    // Fitting calls setFit, and any new layout request that rearranging causes leads to a second
    // fitting that picks the same fits; setFit then returns early, and the round ends.
    return QWidget::event(event);
}

void RibbonTab::resizeEvent(QResizeEvent *event)
{
    // Fitted before the base handler runs, so the groups already have their new fits when the
    // layout places them.
    fitGroups();
    QWidget::resizeEvent(event);
}

// From the rightmost group leftwards, first large buttons become small, then whole groups
// collapse, until the groups fit; then every step that turned out not to be needed is taken
// back, the last first. Worked out on widths alone and applied once, so fitting again at the
// same width changes nothing.
void RibbonTab::fitGroups()
{
    using Fit = RibbonGroup::Fit;
    if (!isVisible() || width() <= 0)  // not placed yet: its resize fits it
        return;
    // Tab width minus both margins and the gaps between groups; the max keeps a tab without groups
    // from adding a gap. Width 800 with 5 groups gives 800 - 4 - 4 * 3 = 784.
    const int available = width() - 2 * kTabMargin - int(std::max<qsizetype>(m_groups.size() - 1, 0)) * kGroupSpacing;
    // Every group starts from Full whatever its present fit, so the result depends on the width
    // alone, never on earlier fittings.
    QList<Fit> fits(m_groups.size(), Fit::Full);
    QList<int> widths;
    for (RibbonGroup *group : std::as_const(m_groups))
        widths.append(group->widthAt(Fit::Full, *m_ruler));
    // Recomputed at every check, as the steps below change widths one at a time.
    auto total = [&] { return std::accumulate(widths.cbegin(), widths.cend(), 0); };
    // Each step keeps what it changed, so it can be undone without measuring again.
    struct Step {
        qsizetype group;
        Fit before;
        Fit after;
        int widthBefore;
    };
    QList<Step> steps;
    // First every group is made compact, right to left, while the total is too wide; only if all
    // of them compact still do not fit does the second pass collapse groups, again right to left.
    for (const Fit fit : {Fit::Compact, Fit::Collapsed}) {
        for (qsizetype i = m_groups.size() - 1; i >= 0 && total() > available; --i) {
            steps.append({i, fits[i], fit, widths[i]});
            fits[i] = fit;
            widths[i] = m_groups[i]->widthAt(fit, *m_ruler);
        }
    }
    // Undoing latest first: with widths 300, 300, 300 and 700 available, all three compact to 250
    // each (750) and group 2 collapses to 60 (560). Undoing the collapse gives 750, too wide, so
    // it stays; group 0 back to Full gives 610 and group 1 gives 660, both fit; group 2's compact
    // step is skipped. Result: Full, Full, Collapsed.
    for (qsizetype s = steps.size() - 1; s >= 0; --s) {
        const Step &step = steps[s];
        if (fits[step.group] != step.after)  // a later step of this group stays
            continue;
        const int shrunk = widths[step.group];
        widths[step.group] = step.widthBefore;
        if (total() > available)
            widths[step.group] = shrunk;
        else
            fits[step.group] = step.before;
    }
    // Applied only once everything is worked out; setFit ignores groups whose fit is unchanged.
    for (qsizetype i = 0; i < m_groups.size(); ++i)
        m_groups[i]->setFit(fits[i]);
}

// A vertical layout with the top row (application button, quick access toolbar, caption row) over
// the tab widget.
Ribbon::Ribbon(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *top = new QHBoxLayout;
    top->setContentsMargins(2, 2, 2, 2);
    m_appButton = new QToolButton(this);
    m_appButton->setObjectName(QStringLiteral("applicationMenuButton"));
    m_appButton->setPopupMode(QToolButton::InstantPopup);
    m_appButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The menu is a child of the button, so it goes with it.
    m_appMenu = new ApplicationMenu(m_appButton);
    m_appButton->setMenu(m_appMenu);
    top->addWidget(m_appButton);
    m_quickAccess = new QToolBar(this);
    m_quickAccess->setIconSize(QSize(kSmallIcon, kSmallIcon));
    m_quickAccess->setToolButtonStyle(Qt::ToolButtonIconOnly);
    top->addWidget(m_quickAccess);
    m_title = new ElidedLabel(this);
    m_title->setObjectName(QStringLiteral("captionRow"));
    m_title->setAlignment(Qt::AlignCenter);
    top->addWidget(m_title, 1);
    layout->addLayout(top);

    m_tabs = new QTabWidget(this);
    m_tabs->setDocumentMode(true);
    m_tabs->setFocusPolicy(Qt::NoFocus);
    m_tabs->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    layout->addWidget(m_tabs);
    // The key tips ask for a page's key through tabKeyTip, so badges and Alt shortcuts read the
    // same shortcut objects. RibbonKeyTips makes the ribbon its parent, which deletes it with the
    // ribbon.
    m_keyTips = new RibbonKeyTips(*this, *m_tabs, [this](int index) {
        return tabKeyTip(m_tabs->widget(index)->objectName());
    });
    setApplicationMenuCaption(tr("File"));
}

void Ribbon::setCaption(const QString &caption)
{
    m_caption = caption;
    updateTitle();
}

void Ribbon::setDocumentName(const QString &name)
{
    m_documentName = name;
    updateTitle();
}

QString Ribbon::titleText() const
{
    // "Notes" and "Reader" give "Notes - Reader"; an empty document name leaves just the caption.
    return m_documentName.isEmpty() ? m_caption : m_documentName + QStringLiteral(" - ") + m_caption;
}

RibbonTab *Ribbon::addTab(const QString &name, const QString &caption)
{
    // Made without a parent; addTab makes it a child of the tab widget. Its name becomes its
    // object name, by which tabIndex finds it.
    auto *page = new RibbonTab(name);
    m_tabs->addTab(page, caption);
    return page;
}

// A linear search by object name; with duplicates the first wins, and -1 makes setTabCaption and
// setTabKeyTip do nothing and tabCaption return an empty string.
int Ribbon::tabIndex(const QString &name) const
{
    for (int i = 0; i < m_tabs->count(); ++i) {
        if (m_tabs->widget(i)->objectName() == name)
            return i;
    }
    return -1;
}

RibbonTab *Ribbon::tab(const QString &name) const
{
    const int index = tabIndex(name);
    return index < 0 ? nullptr : qobject_cast<RibbonTab *>(m_tabs->widget(index));
}

void Ribbon::setTabCaption(const QString &name, const QString &caption)
{
    const int index = tabIndex(name);
    if (index >= 0)
        m_tabs->setTabText(index, caption);
}

QString Ribbon::tabCaption(const QString &name) const
{
    const int index = tabIndex(name);
    return index < 0 ? QString() : m_tabs->tabText(index);
}

QShortcut *Ribbon::keyTipShortcut(const QString &name) const
{
    // Only direct children of the ribbon named "keyTip:" plus the tab's name count.
    return findChild<QShortcut *>(QStringLiteral("keyTip:") + name, Qt::FindDirectChildrenOnly);
}

void Ribbon::setTabKeyTip(const QString &name, QChar key)
{
    const int index = tabIndex(name);
    if (index < 0)
        return;
    // Any earlier shortcut of this tab goes first (deleting null does nothing), so setting a key
    // replaces it and a null key only clears.
    delete keyTipShortcut(name);
    // Stored upper case, so 'f' and 'F' both give Alt+F.
    const QChar upper = key.toUpper();
    if (upper.isNull()) {
        m_tabs->setTabToolTip(index, QString());
        return;
    }
    // The shortcut belongs to the ribbon, which stays visible while other tabs are shown.
    auto *shortcut = new QShortcut(QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(upper.unicode()))), this);
    shortcut->setObjectName(QStringLiteral("keyTip:") + name);
    // The index is looked up by name when the shortcut fires, so it still finds the tab after tabs
    // are inserted or moved.
    connect(shortcut, &QShortcut::activated, this, [this, name] {
        const int at = tabIndex(name);
        if (at >= 0)
            m_tabs->setCurrentIndex(at);
    });
    m_tabs->setTabToolTip(index, shortcut->key().toString(QKeySequence::NativeText));
}

QChar Ribbon::tabKeyTip(const QString &name) const
{
    const QShortcut *shortcut = keyTipShortcut(name);
    // Reads the key of the first combination back; as it was stored upper case, a letter comes
    // back upper case.
    return shortcut ? QChar(shortcut->key()[0].key()) : QChar();
}

void Ribbon::setApplicationMenuCaption(const QString &caption) { m_appButton->setText(caption); }

void Ribbon::addQuickAccessAction(QAction *action) { m_quickAccess->addAction(action); }

bool Ribbon::event(QEvent *event)
{
    // A reparented ribbon may belong to another window, which then needs the title too.
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show)
        updateTitle();
    return QWidget::event(event);
}

void Ribbon::updateTitle()
{
    m_title->setFullText(titleText());
    // A window title turns "[*]" into the modified mark; the book's title shows as it is.
    if (window() != this)
        window()->setWindowTitle(titleText().replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")));
}

} // namespace qv
