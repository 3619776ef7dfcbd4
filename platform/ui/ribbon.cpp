#include "platform/ui/ribbon.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qv {

namespace {
constexpr int kSmallPerColumn = 3;
constexpr int kLargeIcon = 32;
constexpr int kSmallIcon = 16;
constexpr int kGroupHeight = 96;
} // namespace

RibbonGroup::RibbonGroup(const QString &name, const QString &caption, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(name);
    setFrameShape(QFrame::StyledPanel);
    setFixedHeight(kGroupHeight);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);  // buttons never squeezed
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 2, 3, 1);
    layout->setSpacing(0);
    m_buttons = new QHBoxLayout;
    m_buttons->setSpacing(2);
    layout->addLayout(m_buttons, 1);
    m_caption = new QLabel(caption, this);
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setEnabled(false);
    layout->addWidget(m_caption);
}

QString RibbonGroup::caption() const { return m_caption->text(); }

void RibbonGroup::setCaption(const QString &caption) { m_caption->setText(caption); }

QToolButton *RibbonGroup::addButton(QAction *action, Size size, const QList<QAction *> &dropDown,
                                    bool newColumn)
{
    auto *button = new QToolButton(this);
    button->setDefaultAction(action);  // shows iconText(): the caption without "..." and "&"
    button->setAutoRaise(true);
    if (!dropDown.isEmpty()) {
        auto *menu = new QMenu(button);
        menu->addActions(dropDown);
        button->setMenu(menu);
        button->setPopupMode(QToolButton::MenuButtonPopup);
    } else if (action->menu()) {
        button->setPopupMode(QToolButton::InstantPopup);
    }
    if (size == Size::Large) {
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIconSize(QSize(kLargeIcon, kLargeIcon));
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        m_buttons->addWidget(button);
        m_column = nullptr;
        return button;
    }
    button->setToolButtonStyle(size == Size::SmallIconOnly ? Qt::ToolButtonIconOnly
                                                           : Qt::ToolButtonTextBesideIcon);
    button->setIconSize(QSize(kSmallIcon, kSmallIcon));
    if (!m_column || newColumn || m_inColumn == kSmallPerColumn) {
        m_column = new QVBoxLayout;
        m_column->setSpacing(0);
        m_column->addStretch();
        m_buttons->addLayout(m_column);
        m_inColumn = 0;
    }
    m_column->insertWidget(m_column->count() - 1, button, 0, Qt::AlignLeft);
    ++m_inColumn;
    return button;
}

RibbonTab::RibbonTab(const QString &name, QWidget *parent) : QWidget(parent)
{
    setObjectName(name);
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(2, 2, 2, 2);
    m_layout->setSpacing(3);
    m_layout->addStretch();
}

RibbonGroup *RibbonTab::addGroup(const QString &name, const QString &caption)
{
    auto *group = new RibbonGroup(name, caption, this);
    m_layout->insertWidget(m_layout->count() - 1, group);
    return group;
}

RibbonGroup *RibbonTab::group(const QString &name) const
{
    return findChild<RibbonGroup *>(name, Qt::FindDirectChildrenOnly);
}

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
    m_appMenu = new QMenu(m_appButton);
    m_appButton->setMenu(m_appMenu);
    top->addWidget(m_appButton);
    m_quickAccess = new QToolBar(this);
    m_quickAccess->setIconSize(QSize(kSmallIcon, kSmallIcon));
    m_quickAccess->setToolButtonStyle(Qt::ToolButtonIconOnly);
    top->addWidget(m_quickAccess);
    m_title = new QLabel(this);
    m_title->setAlignment(Qt::AlignCenter);
    top->addWidget(m_title, 1);
    layout->addLayout(top);

    m_tabs = new QTabWidget(this);
    m_tabs->setDocumentMode(true);
    m_tabs->setFocusPolicy(Qt::NoFocus);
    m_tabs->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    layout->addWidget(m_tabs);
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
    return m_documentName.isEmpty() ? m_caption : m_documentName + QStringLiteral(" - ") + m_caption;
}

RibbonTab *Ribbon::addTab(const QString &name, const QString &caption)
{
    // A tab wider than the window scrolls instead of squeezing its groups.
    auto *scroller = new QScrollArea;
    scroller->setFrameShape(QFrame::NoFrame);
    // A click on a button or between groups leaves the keyboard where the author was typing.
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidgetResizable(true);
    scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setFixedHeight(kGroupHeight + 4 + scroller->horizontalScrollBar()->sizeHint().height());
    auto *page = new RibbonTab(name);
    scroller->setWidget(page);
    m_tabs->addTab(scroller, caption);
    return page;
}

int Ribbon::tabIndex(const QString &name) const
{
    for (int i = 0; i < m_tabs->count(); ++i) {
        if (m_tabs->widget(i)->findChild<RibbonTab *>(name))
            return i;
    }
    return -1;
}

RibbonTab *Ribbon::tab(const QString &name) const
{
    const int index = tabIndex(name);
    return index < 0 ? nullptr : m_tabs->widget(index)->findChild<RibbonTab *>(name);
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
    return findChild<QShortcut *>(QStringLiteral("keyTip:") + name, Qt::FindDirectChildrenOnly);
}

void Ribbon::setTabKeyTip(const QString &name, QChar key)
{
    const int index = tabIndex(name);
    if (index < 0)
        return;
    delete keyTipShortcut(name);
    const QChar upper = key.toUpper();
    if (upper.isNull()) {
        m_tabs->setTabToolTip(index, QString());
        return;
    }
    // The shortcut belongs to the ribbon, which stays visible while other tabs are shown.
    auto *shortcut = new QShortcut(QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(upper.unicode()))), this);
    shortcut->setObjectName(QStringLiteral("keyTip:") + name);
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
    return shortcut ? QChar(shortcut->key()[0].key()) : QChar();
}

void Ribbon::setApplicationMenuCaption(const QString &caption) { m_appButton->setText(caption); }

void Ribbon::addQuickAccessAction(QAction *action) { m_quickAccess->addAction(action); }

bool Ribbon::event(QEvent *event)
{
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show)
        updateTitle();
    return QWidget::event(event);
}

void Ribbon::updateTitle()
{
    m_title->setText(titleText());
    if (window() != this)
        window()->setWindowTitle(titleText());
}

} // namespace qv
