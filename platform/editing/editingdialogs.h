#pragma once
// The questions the editing commands ask the author: one interface, answered by Qt dialogs in
// the studio (WidgetEditingDialogs) and by a test's answers without any window.
// Every question returns nothing when the author cancels.

#include <QColor>
#include <QFont>
#include <QSizeF>
#include <QString>
#include <QTextBlockFormat>
#include <QTextDocument>
#include <QTextTableFormat>
#include <functional>
#include <optional>

namespace qv {

struct FindRequest {
    enum class Mode { FindNext, ReplaceNext, ReplaceAll };
    QString text;
    QString replacement;
    QTextDocument::FindFlags flags;
    Mode mode = Mode::FindNext;
};

struct TableSize {
    int rows = 2;
    int columns = 2;
};

struct SymbolChoice {
    char32_t code = 0;
    QString family; // empty: the font at the caret
};

struct HyperlinkChoice {
    QString text;              // what the link shows
    QString target;            // an address or a file path; empty: no link
    bool textEditable = true;  // false for a picture, or a selection the text cannot replace
};

class EditingDialogs {
public:
    virtual ~EditingDialogs() = default;

    virtual std::optional<QFont> chooseFont(const QFont &current) = 0;
    virtual std::optional<QColor> chooseColor(const QColor &current, const QString &title) = 0;
    // The paragraph's alignment, indents, spacing and line height as the dialog left them.
    virtual std::optional<QTextBlockFormat> editParagraph(const QTextBlockFormat &current) = 0;
    // `replace` shows the replace fields; `last` is what the previous search asked. The dialog
    // stays open until the author closes it, handing each button's request to `carryOut`.
    using FindHandler = std::function<void(const FindRequest &)>;
    virtual void find(const FindRequest &last, bool replace, const FindHandler &carryOut) = 0;
    virtual std::optional<TableSize> chooseTableSize(const TableSize &last) = 0;
    virtual std::optional<SymbolChoice> chooseSymbol(const QFont &current) = 0;
    virtual std::optional<QTextTableFormat> editTable(const QTextTableFormat &current) = 0;
    // A picture's shown size in pixels.
    virtual std::optional<QSizeF> editPictureSize(const QSizeF &current) = 0;
    // A file to open; `filter` in Qt's form ("Pictures (*.png *.jpg)").
    virtual std::optional<QString> chooseFile(const QString &title, const QString &filter) = 0;
    // A link's text and target. A test that gives no answer here cancels.
    virtual std::optional<HyperlinkChoice> editHyperlink(const HyperlinkChoice &) { return std::nullopt; }
    // A notice that needs no answer ("not found", "3 replacements").
    virtual void inform(const QString &message) = 0;
};

} // namespace qv
