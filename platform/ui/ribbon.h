#pragma once
// The ribbon: an application menu, a quick access toolbar and the caption row on top, tabs
// below, each tab a row of captioned groups of large and small buttons over QAction.
// A button shows its action's caption without a trailing "..."; the application menu keeps it.
// The caption row reads "<document name> - <caption>" and the window title follows it.
// A tab narrower than its groups shrinks them, the rightmost first: large buttons become small
// ones, then a whole group becomes one button that drops its commands down. They grow back
// as the window widens; a tab never scrolls.

#include <QFrame>
#include <QIcon>
#include <QList>
#include <QString>
#include <QWidget>

#include <memory>

class QAction;
class QBoxLayout;
class QLabel;
class QMenu;
class QTabWidget;
class QToolBar;
class QShortcut;
class QToolButton;
class QVBoxLayout;

namespace qv {

class ElidedLabel;
class RibbonKeyTips;

class RibbonGroup : public QFrame {
    Q_OBJECT
public:
    enum class Size { Large, Small, SmallIconOnly };
    // How far the group has shrunk: as built, large buttons shown small, or one button whose
    // menu holds the group's commands.
    enum class Fit { Full, Compact, Collapsed };

    RibbonGroup(const QString &name, const QString &caption, QWidget *parent = nullptr);

    QString caption() const;
    void setCaption(const QString &caption);

    // Adds a button for the action. Small buttons stack three to a column; `newColumn` starts
    // another column. An action that carries a menu opens it; `dropDown` gives the button a
    // list of further actions under its arrow while the button itself runs the action.
    QToolButton *addButton(QAction *action, Size size, const QList<QAction *> &dropDown = {},
                           bool newColumn = false);

    Fit fit() const { return m_fit; }
    void setFit(Fit fit);
    // The width the group takes at that fit; `ruler` is a spare button to measure others with.
    int widthAt(Fit fit, QToolButton &ruler) const;
    // The button that stands for the whole group once it has been collapsed, else null.
    QToolButton *collapsedButton() const { return m_collapsed; }

private:
    struct Entry {
        QToolButton *button;
        Size size;
        bool newColumn;
    };
    // Buttons by column, as they stand at that fit (not collapsed).
    QList<QList<const Entry *>> columns(Fit fit) const;
    static Size shownSize(const Entry &entry, Fit fit);
    QIcon icon() const;  // the first command's: it stands for the group when collapsed
    void arrange();
    void createCollapsedButton();
    void fillCollapsedMenu();

    QList<Entry> m_entries;
    QVBoxLayout *m_layout;
    QBoxLayout *m_buttons = nullptr;
    QToolButton *m_collapsed = nullptr;
    QLabel *m_caption;
    Fit m_fit = Fit::Full;
};

class RibbonTab : public QWidget {
    Q_OBJECT
public:
    RibbonTab(const QString &name, QWidget *parent = nullptr);

    ~RibbonTab() override;

    RibbonGroup *addGroup(const QString &name, const QString &caption);
    RibbonGroup *group(const QString &name) const;

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Shrinks or grows the groups to the tab's width.
    void fitGroups();

    QBoxLayout *m_layout;
    QList<RibbonGroup *> m_groups;
    std::unique_ptr<QToolButton> m_ruler;  // never shown: measures buttons at other sizes
};

class Ribbon : public QWidget {
    Q_OBJECT
public:
    explicit Ribbon(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    QString documentName() const { return m_documentName; }
    void setDocumentName(const QString &name);
    // "<document name> - <caption>", or the caption alone without a document name.
    QString titleText() const;

    RibbonTab *addTab(const QString &name, const QString &caption);
    RibbonTab *tab(const QString &name) const;
    void setTabCaption(const QString &name, const QString &caption);
    QString tabCaption(const QString &name) const;
    // The key that brings a tab forward together with Alt (its tooltip says which), or alone
    // while the key tips are shown (Alt pressed and released alone, or F10); a null key clears it.
    void setTabKeyTip(const QString &name, QChar key);
    QChar tabKeyTip(const QString &name) const;
    RibbonKeyTips &keyTips() const { return *m_keyTips; }
    QTabWidget *tabs() const { return m_tabs; }

    // The application menu behind the button left of the tabs.
    QMenu *applicationMenu() const { return m_appMenu; }
    void setApplicationMenuCaption(const QString &caption);
    void addQuickAccessAction(QAction *action);
    QToolBar *quickAccessToolBar() const { return m_quickAccess; }

protected:
    bool event(QEvent *event) override;

private:
    void updateTitle();
    int tabIndex(const QString &name) const;
    QShortcut *keyTipShortcut(const QString &name) const;

    QString m_caption;
    QString m_documentName;
    QToolButton *m_appButton;
    QMenu *m_appMenu;
    QToolBar *m_quickAccess;
    ElidedLabel *m_title;  // the caption row: a long title is cut, never widening the window
    QTabWidget *m_tabs;
    RibbonKeyTips *m_keyTips;
};

} // namespace qv
