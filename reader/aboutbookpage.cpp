/*
 * Rebuilds the document as five groups: a bold label, its plain value, then an empty paragraph.
 * One cursor appends the paragraphs in order.
 */
#include "reader/aboutbookpage.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace qv {

void writeAboutBookPage(QTextDocument &doc, const ReaderBook &texts)
{
    const std::pair<QString, QString> rows[] = {
        {QStringLiteral("Название книги: "), texts.title},
        {QStringLiteral("Автор книги: "), texts.author},
        {QStringLiteral("Тема книги: "), texts.subject},
        {QStringLiteral("Ключевые слова: "), texts.keyWords},
        {QStringLiteral("Описание книги: "), texts.description},
    };
    QTextCharFormat label;
    label.setFontWeight(QFont::Bold);
    const QTextCharFormat plain;

    doc.clear();
    QTextCursor cursor(&doc);
    bool firstParagraph = true;
    auto paragraph = [&](const QString &text, const QTextCharFormat &format) {
        // The cleared document already holds one empty block. The first paragraph writes into it
        // and only later ones insert a block, so the page does not open with an empty line.
        if (!firstParagraph)
            cursor.insertBlock(QTextBlockFormat(), format);
        firstParagraph = false;
        cursor.setCharFormat(format);
        QString line = text;
        // CR LF is replaced before a lone LF, so a Windows break becomes one line separator, not a
        // CR followed by a separator.
        line.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
        line.replace(QLatin1Char('\n'), QChar::LineSeparator);
        cursor.insertText(line, format);
    };
    for (const auto &[caption, value] : rows) {
        paragraph(caption, label);
        paragraph(value, plain);
        paragraph(QString(), plain);
    }
}

} // namespace qv
