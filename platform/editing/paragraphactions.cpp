// Paragraph commands: alignment, bullets and numbering, indent, line spacing and the spacing
// before and after a paragraph, page breaks around it, the paragraph dialog; Enter and Shift+Tab
// outside tables (paragraphkeys.h).

#include "platform/editing/actionset.h"
#include "platform/editing/editingdialogs.h"
#include "platform/editing/editinggroups.h"
#include "platform/editing/editingunits.h"
#include "platform/editing/formatmerge.h"
#include "platform/editing/listedit.h"
#include "platform/editing/paragraphkeys.h"

#include <QAction>
#include <QTextEdit>

namespace qv::editing {

namespace {

// Twelve points converted to pixels at compile time. This is the spacing that the before and after
// toggles switch on.
constexpr double kParagraphSpacing = pointsToPixels(12);

QTextBlockFormat current(QTextEdit *editor)
{
    // The caret's paragraph format, against which every checked state is judged, even when the
    // selection spans several paragraphs.
    return editor->textCursor().blockFormat();
}

// A command that sets paragraph properties, checked while the caret's paragraph has them.
QAction *addBlockCommand(ActionSet &set, const char *name, QKeySequence shortcut,
                         std::function<bool(const QTextBlockFormat &)> isSet,
                         std::function<void(QTextBlockFormat &)> apply)
{
    QTextEdit *editor = set.editor();
    return set.add({.name = name,
                    .run =
                        [editor, apply] {
                            // apply fills a fresh, empty format, so only the properties it sets
                            // are part of the change passed to changeBlockFormat.
                            changeBlockFormat(editor, [&](const QTextBlockFormat &) {
                                QTextBlockFormat format;
                                apply(format);
                                return format;
                            });
                        },
                    .checked = [editor, isSet] { return isSet(current(editor)); },
                    .shortcut = shortcut});
}

QAction *addAlignment(ActionSet &set, const char *name, QKeySequence shortcut, Qt::Alignment alignment)
{
    return addBlockCommand(
        set, name, shortcut,
        [alignment](const QTextBlockFormat &f) {
            // Only horizontal bits count and AlignAbsolute is masked out. So a paragraph stored as
            // AlignLeft|AlignAbsolute still checks the left command, and vertical flags are
            // ignored.
            return (f.alignment() & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute) == alignment;
        },
        [alignment](QTextBlockFormat &f) { f.setAlignment(alignment); });
}

QAction *addLineSpacing(ActionSet &set, const char *name, int percent)
{
    return addBlockCommand(
        set, name, {},
        [percent](const QTextBlockFormat &f) {
            // Single height, the default, counts as 100%, so the 100 command is checked on
            // untouched paragraphs. A proportional height matches only its exact percent.
            if (f.lineHeightType() == QTextBlockFormat::SingleHeight)
                return percent == 100;
            return f.lineHeightType() == QTextBlockFormat::ProportionalHeight && f.lineHeight() == percent;
        },
        [percent](QTextBlockFormat &f) { f.setLineHeight(percent, QTextBlockFormat::ProportionalHeight); });
}

// A switch of one paragraph property between its "off" and "on" value.
QAction *addBlockToggle(ActionSet &set, const char *name, std::function<bool(const QTextBlockFormat &)> isOn,
                        std::function<void(QTextBlockFormat &, const QTextBlockFormat &, bool)> setOn)
{
    QTextEdit *editor = set.editor();
    return set.add({.name = name,
                    .run =
                        [editor, isOn, setOn] {
                            // The new value is the opposite of the caret paragraph's state, and
                            // that one value is used for the whole change.
                            const bool on = !isOn(current(editor));
                            changeBlockFormat(editor, [&](const QTextBlockFormat &paragraph) {
                                QTextBlockFormat format;
                                // setOn also receives the paragraph's current format, so a toggle
                                // can rebuild a compound property without losing its other parts.
                                setOn(format, paragraph, on);
                                return format;
                            });
                        },
                    .checked = [editor, isOn] { return isOn(current(editor)); }});
}

QAction *addPageBreakToggle(ActionSet &set, const char *name, QTextFormat::PageBreakFlag flag)
{
    return addBlockToggle(
        set, name, [flag](const QTextBlockFormat &f) { return f.pageBreakPolicy().testFlag(flag); },
        [flag](QTextBlockFormat &f, const QTextBlockFormat &paragraph, bool on) {
            // Flips one flag inside the paragraph's existing policy. A paragraph that breaks both
            // before and after keeps its before break when only the after one is switched off.
            f.setPageBreakPolicy(paragraph.pageBreakPolicy().setFlag(flag, on));
        });
}

QAction *addListToggle(ActionSet &set, const char *name, QTextListFormat::Style style)
{
    QTextEdit *editor = set.editor();
    // Checked while every paragraph the selection touches is an item of a list of this style.
    // Running the command again then takes them out of the list.
    return set.add({.name = name,
                    .run = [editor, style] { toggleList(editor->textCursor(), style); },
                    .checked = [editor, style] { return inList(editor->textCursor(), style); }});
}

} // namespace

void addParagraphActions(ActionSet &set)
{
    QTextEdit *editor = set.editor();
    addAlignment(set, "rvActionAlignLeft1", QKeySequence(Qt::CTRL | Qt::Key_L), Qt::AlignLeft);
    addAlignment(set, "rvActionAlignCenter1", QKeySequence(Qt::CTRL | Qt::Key_E), Qt::AlignHCenter);
    addAlignment(set, "rvActionAlignRight1", QKeySequence(Qt::CTRL | Qt::Key_R), Qt::AlignRight);
    addAlignment(set, "rvActionAlignJustify1", QKeySequence(Qt::CTRL | Qt::Key_J), Qt::AlignJustify);
    // Bullets start as discs and numbering as decimals; changeIndent switches the style for deeper
    // levels.
    addListToggle(set, "rvActionParaBullets1", QTextListFormat::ListDisc);
    addListToggle(set, "rvActionParaNumbering1", QTextListFormat::ListDecimal);
    // The outdent action is kept so it can be handed to ParagraphKeys at the end.
    QAction *outdent =
        set.add({.name = "rvActionIndentDec1", .run = [editor] { changeIndent(editor->textCursor(), -1); }});
    set.add({.name = "rvActionIndentInc1", .run = [editor] { changeIndent(editor->textCursor(), 1); }});

    // These actions, with separators between the groups, become the entries of the line spacing
    // carrier.
    const QList<QAction *> spacing = {
        addLineSpacing(set, "rvActionLineSpacing100", 100),
        addLineSpacing(set, "rvActionLineSpacing115", 115),
        addLineSpacing(set, "rvActionLineSpacing150", 150),
        addLineSpacing(set, "rvActionLineSpacing200", 200),
        set.separator(),
        addBlockToggle(
            set, "rvActionSpaceBefore1", [](const QTextBlockFormat &f) { return f.topMargin() > 0; },
            [](QTextBlockFormat &f, const QTextBlockFormat &, bool on) { f.setTopMargin(on ? kParagraphSpacing : 0); }),
        addBlockToggle(
            set, "rvActionSpaceAfter1", [](const QTextBlockFormat &f) { return f.bottomMargin() > 0; },
            [](QTextBlockFormat &f, const QTextBlockFormat &, bool on) { f.setBottomMargin(on ? kParagraphSpacing : 0); }),
        set.separator(),
        set.add({.name = "rvActionParagraph1", .run = [&set, editor] {
                     // The dialog starts from the caret's paragraph, and its whole result becomes
                     // the change.
                     if (const std::optional<QTextBlockFormat> format = set.dialogs().editParagraph(current(editor)))
                         changeBlockFormat(editor, [&](const QTextBlockFormat &) { return *format; });
                 }}),
    };
    set.addCarrier({.name = "actLineSpacing", .toolTip = QObject::tr("Междустрочный интервал")}, spacing);

    set.addCarrier({.name = "actTextFlow"},
                   {addPageBreakToggle(set, "rvActionPageBreakBefore1", QTextFormat::PageBreak_AlwaysBefore),
                    addPageBreakToggle(set, "rvActionPageBreakAfter1", QTextFormat::PageBreak_AlwaysAfter)});
    // Handles Enter and Shift+Tab outside tables and is given the outdent action created above.
    new ParagraphKeys(editor, outdent, &set);
}

} // namespace qv::editing
