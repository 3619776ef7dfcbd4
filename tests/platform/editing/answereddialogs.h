/*
 * Answers every question the editing commands ask from the public optional fields and records each
 * question's label in asked, in call order. An empty field is returned as it is, which the
 * commands receive as no answer. find differs from the other questions: it returns nothing and
 * calls carryOut with the request only when findRequest holds one. Tests fill the fields before a
 * command runs, then read asked, informed, lastOffered and sizeOffered.
 */
#pragma once
// The editing commands' questions answered from the test's fields, with a log of what was
// asked and what the commands said.

#include "platform/editing/editingdialogs.h"

#include <QStringList>

namespace qv::test {

class AnsweredDialogs : public EditingDialogs {
public:
    std::optional<QFont> font;
    std::optional<QColor> colour;
    std::optional<QTextBlockFormat> paragraph;
    std::optional<FindRequest> findRequest;
    std::optional<TableSize> tableSize;
    std::optional<SymbolChoice> symbol;
    std::optional<QTextTableFormat> table;
    std::optional<QSizeF> pictureSize;
    std::optional<QString> file;

    QStringList asked;    // "colour: Цвет текста", "find", "replace", ...
    QStringList informed; // the notices, in order
    // Overwritten on every find call with the request the command offers, whether or not an answer
    // follows.
    FindRequest lastOffered;
    // Written only by editPictureSize, with the size the command passes in.
    QSizeF sizeOffered;

    std::optional<QFont> chooseFont(const QFont &) override { return log("font", font); }
    std::optional<QColor> chooseColor(const QColor &, const QString &title) override
    {
        return log("colour: " + title, colour);
    }
    std::optional<QTextBlockFormat> editParagraph(const QTextBlockFormat &) override
    {
        return log("paragraph", paragraph);
    }
    void find(const FindRequest &last, bool replace, const FindHandler &carryOut) override
    {
        lastOffered = last;
        if (const auto request = log(replace ? "replace" : "find", findRequest))
            carryOut(*request);
    }
    std::optional<TableSize> chooseTableSize(const TableSize &) override { return log("table size", tableSize); }
    std::optional<SymbolChoice> chooseSymbol(const QFont &) override { return log("symbol", symbol); }
    std::optional<QTextTableFormat> editTable(const QTextTableFormat &) override { return log("table", table); }
    std::optional<QSizeF> editPictureSize(const QSizeF &current) override
    {
        sizeOffered = current;
        return log("picture size", pictureSize);
    }
    std::optional<QString> chooseFile(const QString &title, const QString &) override
    {
        return log("file: " + title, file);
    }
    void inform(const QString &message) override { informed << message; }

private:
    // Records the question before returning the answer, so asked gains one entry per question even
    // when the field is empty.
    template <class T>
    T log(const QString &question, const T &answer)
    {
        asked << question;
        return answer;
    }
};

} // namespace qv::test
