/*
 * Watches every widget's key and mouse events through an application-wide event filter, acting
 * only on those in the ribbon's window. A lone Alt press and release, or F10, calls show, which
 * puts one badge per keyed visible tab; whether any badges exist is the shown state. Key presses
 * then bring a page forward through keyTipOf, and hide deletes the badges. m_altAlone, set on
 * Alt's press and cleared by anything else, decides whether Alt's release toggles the badges.
 */
#include "platform/ui/ribbonkeytips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

namespace qv {

namespace {
constexpr int kBadgePadding = 3;
constexpr int kBadgeOverlap = 6;  // how far a badge reaches up into its page's tab

// Escape, arrows and function keys carry no printable text, so they are not counted as typing.
bool typesText(const QKeyEvent &event)
{
    return !event.text().isEmpty() && event.text().at(0).isPrint();
}
} // namespace

// The ribbon is the parent, so this object ends with it; m_ribbon and m_tabs are held by reference
// and must outlive it.
RibbonKeyTips::RibbonKeyTips(QWidget &ribbon, QTabWidget &tabs, std::function<QChar(int)> keyTipOf)
    : QObject(&ribbon), m_ribbon(ribbon), m_tabs(tabs), m_keyTipOf(std::move(keyTipOf))
{
    // Keys go to whichever widget of the window has the focus: they are watched on their way.
    qApp->installEventFilter(this);
}

RibbonKeyTips::~RibbonKeyTips() { qApp->removeEventFilter(this); }

void RibbonKeyTips::show()
{
    // Clearing first keeps a second show from stacking badges.
    hide();
    QTabBar *bar = m_tabs.tabBar();
    for (int index = 0; index < m_tabs.count(); ++index) {
        const QChar key = m_keyTipOf(index);
        if (key.isNull() || !m_tabs.isTabVisible(index))
            continue;
        auto *badge = new QLabel(QString(key), &m_ribbon);
        badge->setObjectName(QStringLiteral("keyTipBadge"));
        badge->setTextFormat(Qt::PlainText);
        badge->setAlignment(Qt::AlignCenter);
        badge->setFrameShape(QFrame::Box);
        badge->setMargin(kBadgePadding);
        badge->setAutoFillBackground(true);
        badge->setBackgroundRole(QPalette::ToolTipBase);
        badge->setForegroundRole(QPalette::ToolTipText);
        badge->adjustSize();
        const QRect tab = bar->tabRect(index);
        // Centered under the tab, reaching kBadgeOverlap pixels up into it, in ribbon coordinates
        // because the badge is the ribbon's child; raise keeps it above the ribbon's other
        // children.
        const QPoint under = bar->mapTo(&m_ribbon, QPoint(tab.center().x(), tab.bottom() - kBadgeOverlap));
        badge->move(under.x() - badge->width() / 2, under.y());
        badge->show();
        badge->raise();
        m_badges << badge;
    }
}

void RibbonKeyTips::hide()
{
    qDeleteAll(m_badges);
    m_badges.clear();
}

QStringList RibbonKeyTips::shownKeys() const
{
    QStringList keys;
    for (const QLabel *badge : m_badges)
        keys << badge->text();
    return keys;
}

int RibbonKeyTips::pageOf(const QKeyEvent &event) const
{
    // A key without text falls back to its key code, which for a letter is the upper-case letter;
    // the comparison upper-cases, so 'f' matches a tip of 'F'.
    const QChar typed = event.text().isEmpty() ? QChar(char16_t(event.key())) : event.text().at(0);
    for (int index = 0; index < m_tabs.count(); ++index) {
        const QChar key = m_keyTipOf(index);
        if (!key.isNull() && key == typed.toUpper())
            return index;
    }
    return -1;
}

bool RibbonKeyTips::keyPress(const QKeyEvent &event)
{
    // Modifiers other than Alt and the keypad flag; Alt held with Shift is not alone.
    const Qt::KeyboardModifiers others = event.modifiers() & ~Qt::KeyboardModifiers(Qt::AltModifier | Qt::KeypadModifier);
    if (event.key() == Qt::Key_Alt) {
        // A held Alt's auto-repeats leave m_altAlone as it was.
        if (!event.isAutoRepeat())
            m_altAlone = others == Qt::NoModifier;
        return false;
    }
    // Any other key while Alt is down means its release no longer toggles the badges.
    m_altAlone = false;
    if (shown()) {
        if (const int page = pageOf(event); page >= 0 && others == Qt::NoModifier) {
            hide();
            m_tabs.setCurrentIndex(page);
            return true;
        }
        if (event.key() == Qt::Key_Escape || event.key() == Qt::Key_F10) {
            hide();
            return true;
        }
        // While badges show, printable keys are swallowed; other keys such as arrows hide them and
        // go on to their widget.
        if (typesText(event))
            return true;  // no page has that key
        hide();
        return false;
    }
    if (event.key() == Qt::Key_F10 && event.modifiers() == Qt::NoModifier) {
        show();
        return true;
    }
    // Alt with a letter that brought no page forward: a text field would type the letter.
    const bool alt = event.modifiers().testFlag(Qt::AltModifier);
    // Ctrl or Meta combinations pass, so their shortcuts still work.
    return alt && !(others & (Qt::ControlModifier | Qt::MetaModifier)) && typesText(event);
}

bool RibbonKeyTips::keyRelease(const QKeyEvent &event)
{
    // Only the release of an Alt that was alone toggles, and that release is swallowed.
    if (event.key() != Qt::Key_Alt || !m_altAlone)
        return false;
    m_altAlone = false;
    if (shown())
        hide();
    else
        show();
    return true;
}

bool RibbonKeyTips::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    // Objects that are not widgets, and widgets in other windows such as dialogs, are left alone.
    if (!widget || widget->window() != m_ribbon.window())
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto &key = static_cast<const QKeyEvent &>(*event);
        const bool taken = event->type() == QEvent::KeyPress ? keyPress(key) : keyRelease(key);
        // Accepting and returning true stops the key before the focus widget.
        if (taken)
            event->accept();
        return taken;
    }
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::WindowDeactivate:
        // A click or losing the window cancels a pending lone Alt and removes the badges; the
        // event itself still goes on.
        m_altAlone = false;
        hide();
        break;
    default:
        break;
    }
    return false;
}

} // namespace qv
