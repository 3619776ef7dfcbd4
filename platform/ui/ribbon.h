#pragma once
// The ribbon: an application menu, a quick access toolbar and the caption row on top, tabs
// below, each tab a row of captioned groups of large and small buttons over QAction.
// A button shows its action's caption without a trailing "..."; the application menu keeps it.
// The caption row reads "<document name> - <caption>" and the window title follows it.

#include <QFrame>
#include <QList>
#include <QString>
#include <QWidget>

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

class RibbonGroup : public QFrame {
    Q_OBJECT
public:
    enum class Size { Large, Small, SmallIconOnly };

    RibbonGroup(const QString &name, const QString &caption, QWidget *parent = nullptr);

    QString caption() const;
    void setCaption(const QString &caption);

    // Adds a button for the action. Small buttons stack three to a column; `newColumn` starts
    // another column. An action that carries a menu opens it; `dropDown` gives the button a
    // list of further actions under its arrow while the button itself runs the action.
    QToolButton *addButton(QAction *action, Size size, const QList<QAction *> &dropDown = {},
                           bool newColumn = false);

private:
    QBoxLayout *m_buttons;
    QVBoxLayout *m_column = nullptr;
    int m_inColumn = 0;
    QLabel *m_caption;
};

class RibbonTab : public QWidget {
    Q_OBJECT
public:
    RibbonTab(const QString &name, QWidget *parent = nullptr);

    RibbonGroup *addGroup(const QString &name, const QString &caption);
    RibbonGroup *group(const QString &name) const;

private:
    QBoxLayout *m_layout;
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
    // The key that brings a tab forward together with Alt (its tooltip says which); a null key
    // clears it.
    void setTabKeyTip(const QString &name, QChar key);
    QChar tabKeyTip(const QString &name) const;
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
    QLabel *m_title;
    QTabWidget *m_tabs;
};

} // namespace qv
