#pragma once
// The ribbon's key tips, shown on request: Alt pressed and released alone, or F10, puts a badge
// with its key under every page that has one, and that key then brings the page forward.
// Escape, a click, the window losing the keyboard, or Alt or F10 again take the badges away;
// another letter meanwhile types nothing. While the ribbon's window has the keyboard, Alt with a
// letter that no key tip claims types nothing either (Alt with a page's key brings the page
// forward through the ribbon's shortcuts).

#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>

class QKeyEvent;
class QLabel;
class QTabWidget;
class QWidget;

namespace qv {

class RibbonKeyTips : public QObject {
    Q_OBJECT
public:
    // `keyTipOf`: the key tip of the page at an index of `tabs`, a null character for none.
    RibbonKeyTips(QWidget &ribbon, QTabWidget &tabs, std::function<QChar(int)> keyTipOf);
    ~RibbonKeyTips() override;

    bool shown() const { return !m_badges.isEmpty(); }
    void show();
    void hide();
    // The keys on the badges shown, page by page.
    QStringList shownKeys() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // True when the key is taken here and goes no further.
    bool keyPress(const QKeyEvent &event);
    bool keyRelease(const QKeyEvent &event);
    int pageOf(const QKeyEvent &event) const;  // -1 when no page has that key tip

    QWidget &m_ribbon;
    QTabWidget &m_tabs;
    std::function<QChar(int)> m_keyTipOf;
    QList<QLabel *> m_badges;
    bool m_altAlone = false;  // Alt is down and nothing else happened since it went down
};

} // namespace qv
