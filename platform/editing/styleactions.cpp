// The style list (normal text and three heading levels), clear formatting and the chapter's
// background colour.

#include "platform/content/documentbackground.h"
#include "platform/editing/actionset.h"
#include "platform/editing/editingdialogs.h"
#include "platform/editing/editinggroups.h"
#include "platform/editing/editingmessages.h"
#include "platform/editing/formatmerge.h"

#include <QAction>
#include <QTextEdit>

namespace qv::editing {

namespace {

struct Style {
    const char *name;
    int headingLevel; // 0: normal text
    double pointSize; // 0: the document's own
};

const Style kStyles[] = {
    {"rvActionStyleNormal", 0, 0},
    {"rvActionStyleHeading1", 1, 20},
    {"rvActionStyleHeading2", 2, 16},
    {"rvActionStyleHeading3", 3, 13},
};

// A heading's characters are bold at the heading's size; normal text drops both, keeping
// everything else the author set (italics, colour, links).
QTextCharFormat styledRun(const QTextCharFormat &run, const Style &style)
{
    QTextCharFormat format = run;
    if (style.headingLevel == 0) {
        format.clearProperty(QTextFormat::FontWeight);
        format.clearProperty(QTextFormat::FontPointSize);
    } else {
        format.setFontWeight(QFont::Bold);
        format.setFontPointSize(style.pointSize);
    }
    return format;
}

void applyStyle(QTextEdit *editor, const Style &style)
{
    const QTextCursor cursor = editor->textCursor();
    const QList<QTextBlock> blocks = selectedBlocks(cursor);
    QTextCursor edit(editor->document());
    edit.beginEditBlock();
    for (const QTextBlock &block : blocks) {
        QTextCursor paragraph(block);
        paragraph.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextBlockFormat heading;
        heading.setHeadingLevel(style.headingLevel);
        paragraph.mergeBlockFormat(heading);
        // The paragraph's own character format is what an empty paragraph types with.
        paragraph.setBlockCharFormat(styledRun(block.charFormat(), style));
        changeCharFormat(
            paragraph, [&](const QTextCharFormat &run) { return styledRun(run, style); }, FormatMode::Replace);
    }
    edit.endEditBlock();
    if (!cursor.hasSelection())
        editor->setCurrentCharFormat(styledRun(editor->currentCharFormat(), style));
}

// Clear formatting keeps what makes a link a link, and how it looks.
QTextCharFormat clearedRun(const QTextCharFormat &run)
{
    QTextCharFormat format;
    if (run.isAnchor()) {
        format.setAnchor(true);
        format.setAnchorHref(run.anchorHref());
        format.setAnchorNames(run.anchorNames());
        format.setForeground(run.foreground());
        format.setFontUnderline(run.fontUnderline());
    }
    if (run.hasProperty(QTextFormat::TextToolTip))
        format.setToolTip(run.toolTip());
    return format;
}

} // namespace

void addStyleActions(ActionSet &set)
{
    QTextEdit *editor = set.editor();
    QList<QAction *> styles;
    for (const Style &style : kStyles) {
        styles << set.add({.name = style.name,
                           .run = [editor, &style] { applyStyle(editor, style); },
                           .checked = [editor, &style] {
                               return editor->textCursor().blockFormat().headingLevel() == style.headingLevel;
                           }});
    }
    set.addCarrier({.name = "rvActionStyleTemplates1"}, styles);
    set.add({.name = "rvActionClearFormat1",
             .run = [editor] { changeCharFormat(editor, clearedRun, FormatMode::Replace); }});
    set.add({.name = "rvActionBackground1", .run = [&set, editor] {
                 QTextDocument *document = editor->document();
                 const QColor now = documentBackground(*document);
                 if (const std::optional<QColor> colour =
                         set.dialogs().chooseColor(now.isValid() ? now : QColor(Qt::white), message::backgroundTitle))
                     setDocumentBackground(*document, *colour);
             }});
}

} // namespace qv::editing
