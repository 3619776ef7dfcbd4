#pragma once
// The editing commands' questions as the studio asks them: Qt's font, colour and file
// dialogs, our paragraph, find, table, symbol, picture and link dialogs, and message boxes.

#include "platform/editing/editingdialogs.h"

class QWidget;

namespace qv {

class WidgetEditingDialogs : public EditingDialogs {
public:
    explicit WidgetEditingDialogs(QWidget *parent) : m_parent(parent) {}

    std::optional<QFont> chooseFont(const QFont &current) override;
    std::optional<QColor> chooseColor(const QColor &current, const QString &title) override;
    std::optional<QTextBlockFormat> editParagraph(const QTextBlockFormat &current) override;
    void find(const FindRequest &last, bool replace, const FindHandler &carryOut) override;
    std::optional<TableSize> chooseTableSize(const TableSize &last) override;
    std::optional<SymbolChoice> chooseSymbol(const QFont &current) override;
    std::optional<QTextTableFormat> editTable(const QTextTableFormat &current) override;
    std::optional<QSizeF> editPictureSize(const QSizeF &current) override;
    std::optional<QString> chooseFile(const QString &title, const QString &filter) override;
    std::optional<HyperlinkChoice> editHyperlink(const HyperlinkChoice &current) override;
    void inform(const QString &message) override;

private:
    QWidget *m_parent;
};

} // namespace qv
