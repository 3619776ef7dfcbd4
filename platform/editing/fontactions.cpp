// Font commands: family and size drop-downs, the font dialog, bold, italic, underline,
// strike-out, sub- and superscript, text and highlight colour, grow and shrink.

#include "platform/editing/actionset.h"
#include "platform/editing/editingdialogs.h"
#include "platform/editing/editinggroups.h"
#include "platform/editing/editingmessages.h"
#include "platform/editing/fontsizes.h"
#include "platform/editing/formatmerge.h"
#include "platform/editing/textfont.h"

#include <QAction>
#include <QFontDatabase>
#include <QMenu>
#include <QTextEdit>

namespace qv::editing {

namespace {

// This is the caret's typing format; toggles and colour commands read their current state from it,
// not from the selection's runs.
QTextCharFormat current(QTextEdit *editor)
{
    return editor->currentCharFormat();
}

// A toggle: on when the caret's format has the property, and the command sets it or clears it.
void addToggle(ActionSet &set, const char *name, QKeySequence shortcut,
               std::function<bool(const QTextCharFormat &)> isOn,
               std::function<void(QTextCharFormat &, bool)> setOn)
{
    QTextEdit *editor = set.editor();
    set.add({.name = name,
             .run =
                 [editor, isOn, setOn] {
                     // The caret's state decides for the whole selection: when the caret's format
                     // is bold, every selected run is made not bold, even runs already plain.
                     const bool on = !isOn(current(editor));
                     // The run's own format is ignored: a fresh format holding only the toggled
                     // property is merged in, so each run keeps its other properties.
                     changeCharFormat(editor, [&](const QTextCharFormat &) {
                         QTextCharFormat format;
                         setOn(format, on);
                         return format;
                     });
                 },
             .checked = [editor, isOn] { return isOn(current(editor)); },
             .shortcut = shortcut});
}

void addVerticalToggle(ActionSet &set, const char *name, QKeySequence shortcut,
                       QTextCharFormat::VerticalAlignment alignment)
{
    addToggle(
        set, name, shortcut, [alignment](const QTextCharFormat &f) { return f.verticalAlignment() == alignment; },
        [alignment](QTextCharFormat &f, bool on) {
            // Only equality with this alignment counts as on, so pressing subscript on superscript
            // text sets subscript; turning off writes AlignNormal.
            f.setVerticalAlignment(on ? alignment : QTextCharFormat::AlignNormal);
        });
}

// A colour command: the dialog starts from the caret's colour.
void addColour(ActionSet &set, const char *name, const QString &title, QColor fallback,
               std::function<QBrush(const QTextCharFormat &)> colourOf,
               std::function<void(QTextCharFormat &, const QColor &)> setColour)
{
    QTextEdit *editor = set.editor();
    set.add({.name = name, .run = [&set, editor, title, fallback, colourOf, setColour] {
                 const QBrush brush = colourOf(current(editor));
                 const std::optional<QColor> colour =
                     set.dialogs().chooseColor(brush.style() == Qt::NoBrush ? fallback : brush.color(), title);
                 // A cancelled dialog gives no colour, and nothing in the document changes.
                 if (!colour)
                     return;
                 changeCharFormat(editor, [&](const QTextCharFormat &) {
                     QTextCharFormat format;
                     setColour(format, *colour);
                     return format;
                 });
             }});
}

void setFamily(QTextEdit *editor, const QString &family)
{
    changeCharFormat(editor, [&](const QTextCharFormat &) {
        QTextCharFormat format;
        // Only the family is set; merging keeps each run's size and styles.
        format.setFontFamilies({family});
        return format;
    });
}

void setSize(QTextEdit *editor, double points)
{
    changeCharFormat(editor, [&](const QTextCharFormat &) {
        QTextCharFormat format;
        format.setFontPointSize(points);
        return format;
    });
}

// Each run steps from its own size, so mixed sizes keep their differences.
void stepSize(QTextEdit *editor, int steps)
{
    // The editor's default font size stands in for runs that carry no point size of their own
    // (fontPointSize() of 0).
    const double base = defaultTextFont(editor).pointSizeF();
    changeCharFormat(editor, [&](const QTextCharFormat &run) {
        QTextCharFormat format;
        const double size = run.fontPointSize() > 0 ? run.fontPointSize() : base;
        // For example, a run at 12 pt grows to 14 and one at 20 grows to 22, both in the same
        // call.
        format.setFontPointSize(steppedFontSize(size, steps));
        return format;
    });
}

// What the font dialog shows, and nothing the author did not choose there (spacing, hinting).
QTextCharFormat dialogFormat(const QFont &font)
{
    // Every property is written, false ones included, so choosing a font without underline clears
    // underline from underlined runs when merged.
    QTextCharFormat format;
    format.setFontFamilies({font.family()});
    format.setFontPointSize(font.pointSizeF());
    format.setFontWeight(font.weight());
    format.setFontItalic(font.italic());
    format.setFontUnderline(font.underline());
    format.setFontStrikeOut(font.strikeOut());
    return format;
}

// The families are many and change with the fonts installed: the menu is filled as it opens.
QAction *addFamilyCarrier(ActionSet &set)
{
    QTextEdit *editor = set.editor();
    // The carrier is created with no items; its menu is filled later.
    QAction *carrier = set.addCarrier({.name = "rvActionFontName1"}, {});
    QMenu *menu = carrier->menu();
    QObject::connect(menu, &QMenu::aboutToShow, menu, [&set, editor, menu] {
        // Items from the previous opening are removed first, so the list reflects the fonts
        // installed now and the caret's current family.
        menu->clear();
        const QString family = caretFont(editor).family();
        for (const QString &name : QFontDatabase::families()) {
            QAction *item = menu->addAction(name);
            item->setCheckable(true);
            item->setChecked(name == family);
            // In a read-only editor the families are still listed, but none can be chosen.
            item->setEnabled(!editor->isReadOnly());
            // Each choice goes through the set's runCommand; the family name is captured by value
            // for use after this loop ends.
            QObject::connect(item, &QAction::triggered, &set,
                             [&set, editor, name] { set.runCommand([&] { setFamily(editor, name); }); });
        }
    });
    return carrier;
}

QAction *addSizeCarrier(ActionSet &set, QAction *grow, QAction *shrink)
{
    QTextEdit *editor = set.editor();
    QList<QAction *> items;
    // There is one size item per entry of kFontSizes, checked when the caret font's point size
    // equals it exactly, so 13 pt checks none.
    for (const int size : kFontSizes) {
        items << set.add({.run = [editor, size] { setSize(editor, size); },
                          .checked = [editor, size] { return caretFont(editor).pointSizeF() == size; },
                          .text = QString::number(size)});
    }
    // The drop-down lists the sizes, then a separator, then the grow and shrink commands.
    return set.addCarrier({.name = "actTextSize"}, items << set.separator() << grow << shrink);
}

} // namespace

void addFontActions(ActionSet &set)
{
    QTextEdit *editor = set.editor();
    addFamilyCarrier(set);
    // Grow and shrink are created before the size carrier because its menu lists them.
    QAction *grow = set.add({.name = "rvActionFontGrow1",
                             .run = [editor] { stepSize(editor, 1); },
                             .shortcut = QKeySequence(Qt::CTRL | Qt::Key_BracketRight)});
    QAction *shrink = set.add({.name = "rvActionFontShrink1",
                               .run = [editor] { stepSize(editor, -1); },
                               .shortcut = QKeySequence(Qt::CTRL | Qt::Key_BracketLeft)});
    addSizeCarrier(set, grow, shrink);
    set.add({.name = "rvActionFonts1", .run = [&set, editor] {
                 if (const std::optional<QFont> font = set.dialogs().chooseFont(caretFont(editor))) {
                     // A cancelled dialog gives no font and changes nothing; a chosen one sets the
                     // family, size, weight, italic, underline and strike-out of every run through
                     // dialogFormat.
                     changeCharFormat(editor, [&](const QTextCharFormat &) { return dialogFormat(*font); });
                 }
             }});
    addToggle(
        set, "rvActionFontBold1", QKeySequence::Bold,
        [](const QTextCharFormat &f) { return f.fontWeight() >= QFont::Bold; },
        [](QTextCharFormat &f, bool on) { f.setFontWeight(on ? QFont::Bold : QFont::Normal); });
    addToggle(
        set, "rvActionFontItalic1", QKeySequence::Italic, [](const QTextCharFormat &f) { return f.fontItalic(); },
        [](QTextCharFormat &f, bool on) { f.setFontItalic(on); });
    addToggle(
        set, "rvActionFontUnderline1", QKeySequence::Underline,
        [](const QTextCharFormat &f) { return f.fontUnderline(); },
        [](QTextCharFormat &f, bool on) { f.setFontUnderline(on); });
    addToggle(
        set, "rvActionFontStrikeout1", {}, [](const QTextCharFormat &f) { return f.fontStrikeOut(); },
        [](QTextCharFormat &f, bool on) { f.setFontStrikeOut(on); });
    addVerticalToggle(set, "rvActionSubscript1", QKeySequence(Qt::CTRL | Qt::Key_Equal),
                      QTextCharFormat::AlignSubScript);
    addVerticalToggle(set, "rvActionSuperscript1", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Plus),
                      QTextCharFormat::AlignSuperScript);
    addColour(
        set, "rvActionFontColor1", message::textColourTitle, Qt::black,
        [](const QTextCharFormat &f) { return f.foreground(); },
        [](QTextCharFormat &f, const QColor &c) { f.setForeground(c); });
    addColour(
        set, "rvActionFontBackColor1", message::highlightTitle, Qt::yellow,
        [](const QTextCharFormat &f) { return f.background(); },
        [](QTextCharFormat &f, const QColor &c) { f.setBackground(c); });
}

} // namespace qv::editing
