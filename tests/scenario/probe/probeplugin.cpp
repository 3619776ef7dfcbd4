// A probe loaded into the running program as a Qt generic plugin (QT_QPA_GENERIC_PLUGINS=
// qvprobe:<file>): every 100 ms it writes what a person would see to <file> as JSON: the
// visible windows and widgets with their screen rectangles, the focus, texts of editors, trees
// and buttons. Scenario tests read it to find where to click and to check where typing landed;
// the input itself comes from outside, through the X server.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGenericPlugin>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

namespace {

// Rectangles are written as {x, y, w, h}; rectOf in scenario.cpp reads the same keys back.
QJsonObject rectOf(const QRect &r)
{
    return {{QStringLiteral("x"), r.x()}, {QStringLiteral("y"), r.y()},
            {QStringLiteral("w"), r.width()}, {QStringLiteral("h"), r.height()}};
}

// Gives the client area on the screen: the origin is mapped to global coordinates and the size is
// kept. For example, a 100x30 button whose origin maps to (400, 220) becomes {400, 220, 100, 30}.
QRect globalRect(const QWidget *w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

// Object names from the window down to the widget, so tests can say "inside srvText".
QString pathOf(const QWidget *w)
{
    // Names are prepended while walking up, so the window comes first. An unnamed widget
    // contributes its class name, e.g. "frmMain/QWidget/srvText".
    QStringList names;
    for (; w; w = w->parentWidget())
        names.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                : w->objectName());
    return names.join(QLatin1Char('/'));
}

// Every node in tree order, collapsed ones included.
void appendTreeItems(const QTreeView *tree, const QModelIndex &parent, int level, QJsonArray &items)
{
    // Only column 0 is visited. Each node is followed at once by its children at level + 1, so the
    // array lists the tree depth first.
    const QAbstractItemModel *model = tree->model();
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex node = model->index(row, 0, parent);
        // visualRect is in viewport coordinates. When it is invalid, the item is written without
        // "rect", and a reader gets zeros for it.
        const QRect r = tree->visualRect(node);
        QJsonObject item{{QStringLiteral("text"), node.data().toString()},
                         {QStringLiteral("level"), level},
                         {QStringLiteral("selected"), tree->selectionModel()->isSelected(node)},
                         {QStringLiteral("current"), tree->currentIndex() == node}};
        if (r.isValid())
            item.insert(QStringLiteral("rect"),
                        rectOf(QRect(tree->viewport()->mapToGlobal(r.topLeft()), r.size())));
        items.append(item);
        appendTreeItems(tree, node, level + 1, items);
    }
}

QJsonArray treeItems(const QTreeView *tree)
{
    QJsonArray items;
    // A tree without a model yields an empty list.
    if (tree->model())
        appendTreeItems(tree, tree->rootIndex(), 0, items);
    return items;
}

// Every widget gets name, class, path, rect and enabled. The qobject_cast chain is tried in order
// and adds at most one kind-specific block, so a tool button is described as a button.
QJsonObject describe(QWidget *w)
{
    QJsonObject o{{QStringLiteral("name"), w->objectName()},
                  {QStringLiteral("class"), QString::fromLatin1(w->metaObject()->className())},
                  {QStringLiteral("path"), pathOf(w)},
                  {QStringLiteral("rect"), rectOf(globalRect(w))},
                  {QStringLiteral("enabled"), w->isEnabled()}};
    if (auto *b = qobject_cast<QAbstractButton *>(w)) {
        o.insert(QStringLiteral("text"), b->text());
        o.insert(QStringLiteral("checked"), b->isChecked());
        // "checked" is written for every button, checked or not; buttonCaptioned in scenario.cpp
        // uses the key's presence to tell buttons from other widgets.
        o.insert(QStringLiteral("hasIcon"), !b->icon().isNull());
        // "action" appears only on tool buttons with a default action. The home-page test treats a
        // button without it as a collapsed group.
        if (auto *t = qobject_cast<QToolButton *>(w); t && t->defaultAction())
            o.insert(QStringLiteral("action"), t->defaultAction()->objectName());
    } else if (auto *l = qobject_cast<QLabel *>(w)) {
        o.insert(QStringLiteral("text"), l->text());
    } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
        o.insert(QStringLiteral("text"), e->text());
    } else if (auto *c = qobject_cast<QComboBox *>(w)) {
        o.insert(QStringLiteral("text"), c->currentText());
    } else if (auto *t = qobject_cast<QTextEdit *>(w)) {
        o.insert(QStringLiteral("text"), t->toPlainText());
        // "cursor" is the caret's character offset and "caret" its screen rectangle, mapped from
        // viewport coordinates.
        o.insert(QStringLiteral("cursor"), t->textCursor().position());
        const QRect caret = t->cursorRect();
        o.insert(QStringLiteral("caret"), rectOf(QRect(t->viewport()->mapToGlobal(caret.topLeft()), caret.size())));
    } else if (auto *p = qobject_cast<QPlainTextEdit *>(w)) {
        o.insert(QStringLiteral("text"), p->toPlainText());
    } else if (auto *tree = qobject_cast<QTreeView *>(w)) {
        o.insert(QStringLiteral("items"), treeItems(tree));
    } else if (auto *bar = qobject_cast<QTabBar *>(w)) {
        QJsonArray tabs;
        // Tab rectangles are in tab bar coordinates, so they are mapped through the bar.
        for (int i = 0; i < bar->count(); ++i)
            tabs.append(QJsonObject{{QStringLiteral("text"), bar->tabText(i)},
                                    {QStringLiteral("rect"),
                                     rectOf(QRect(bar->mapToGlobal(bar->tabRect(i).topLeft()),
                                                  bar->tabRect(i).size()))}});
        o.insert(QStringLiteral("tabs"), tabs);
        o.insert(QStringLiteral("current"), bar->currentIndex());
    } else if (auto *menu = qobject_cast<QMenu *>(w)) {
        QJsonArray entries;
        // Hidden actions and separators are left out, so an entry's index need not match its index
        // in menu->actions().
        for (QAction *a : menu->actions())
            if (a->isVisible() && !a->isSeparator())
                entries.append(QJsonObject{{QStringLiteral("text"), a->text()},
                                           {QStringLiteral("action"), a->objectName()},
                                           {QStringLiteral("rect"),
                                            rectOf(QRect(menu->mapToGlobal(menu->actionGeometry(a).topLeft()),
                                                         menu->actionGeometry(a).size()))}});
        o.insert(QStringLiteral("entries"), entries);
    }
    // This sits outside the else-if chain, so every scroll area, text edits and trees included,
    // also reports whether each scroll bar is shown.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(w))
        o.insert(QStringLiteral("scrollBars"),
                 QJsonObject{{QStringLiteral("horizontal"), area->horizontalScrollBar()->isVisible()},
                             {QStringLiteral("vertical"), area->verticalScrollBar()->isVisible()}});
    return o;
}

// An invisible widget hides its whole subtree. Child widgets that are windows are skipped here
// because topLevelWidgets lists them separately.
void collect(QWidget *w, QJsonArray &out)
{
    if (!w->isVisible())
        return;
    out.append(describe(w));
    for (QObject *child : w->children())
        if (auto *cw = qobject_cast<QWidget *>(child); cw && !cw->isWindow())
            collect(cw, out);
}

class Probe : public QObject {
public:
    explicit Probe(const QString &file) : m_file(file)
    {
        // The timer is a child of the Probe and is deleted with it; each timeout rewrites the
        // whole file.
        auto *timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, &Probe::write);
        timer->start(100);
    }

private:
    void write()
    {
        // Without a QApplication instance, a tick writes nothing.
        auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
        if (!app)
            return;
        QJsonArray windows;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (!top->isVisible())
                continue;
            QJsonArray widgets;
            collect(top, widgets);
            windows.append(QJsonObject{{QStringLiteral("name"), top->objectName()},
                                       {QStringLiteral("class"), QString::fromLatin1(top->metaObject()->className())},
                                       {QStringLiteral("title"), top->windowTitle()},
                                       {QStringLiteral("active"), top->isActiveWindow()},
                                       {QStringLiteral("modal"), top->isModal()},
                                       {QStringLiteral("rect"), rectOf(top->frameGeometry())},
                                       {QStringLiteral("widgets"), widgets}});
        }
        QWidget *focus = QApplication::focusWidget();
        // "sequence" goes up by one with each write, starting at 1, so readers can tell one write
        // from the next.
        const QJsonObject state{{QStringLiteral("windows"), windows},
                                {QStringLiteral("focus"), focus ? pathOf(focus) : QString()},
                                {QStringLiteral("sequence"), ++m_sequence}};
        // QSaveFile writes to a temporary file and renames it on commit, so a reader never sees
        // half a document. If the open fails, the tick writes nothing.
        QSaveFile out(m_file);
        if (out.open(QIODevice::WriteOnly)) {
            out.write(QJsonDocument(state).toJson(QJsonDocument::Compact));
            out.commit();
        }
    }

    QString m_file;
    qint64 m_sequence = 0;
};

class ProbePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "probe.json")
public:
    QObject *create(const QString &key, const QString &specification) override
    {
        // A probe is created only for the key "qvprobe", in any letter case, with a non-empty
        // specification, which is the file path after the colon in QT_QPA_GENERIC_PLUGINS.
        if (key.compare(QLatin1String("qvprobe"), Qt::CaseInsensitive) != 0 || specification.isEmpty())
            return nullptr;
        return new Probe(specification);
    }
};

} // namespace

#include "probeplugin.moc"
