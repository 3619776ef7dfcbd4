#pragma once
// The page "О книге": for each of the five book texts a label line, the text's line and an
// empty line, 15 paragraphs in all.

#include <QString>

class QTextDocument;

namespace qv {

struct BookTexts {
    QString title = QStringLiteral("Без названия");
    QString author = QStringLiteral("Неизвестный");
    QString description;
    QString subject;
    QString keyWords;
};

// Replaces the document's content with the page. Labels are bold; a text's own line breaks
// stay line breaks inside its one paragraph.
void writeAboutBookPage(QTextDocument &doc, const BookTexts &texts);

} // namespace qv
