// What the document writers wrote, read back the way the format's readers read it: the body's
// text with the characters each format has to escape, links to bookmarks, a borderless table,
// and page numbers as an office suite prints them.

#include "exportsample.h"
#include "tests/support/pdftext.h"

#include "platform/content/contentstream.h"
#include "platform/core/ansicodepage.h"
#include "platform/writers/docxwriter.h"
#include "platform/writers/htmlwriter.h"
#include "platform/writers/rtfwriter.h"
#include "platform/writers/rvfwriter.h"
#include "platform/writers/textwriter.h"
#include "tests/support/filebytes.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>

namespace qv::test {
namespace {

const QString kMarkup = QStringLiteral("a<b & c>d");
const QString kRtfSpecials = QStringLiteral("{x} \\y");
const QString kOutsideCodePages = QStringLiteral("語");  // above U+7FFF, not in Windows-1251
const QString kBookmark = QStringLiteral("m\"1\\&");

// Paragraphs: the three texts, a link "go" to the bookmark, a borderless table "t1" | "t2",
// "after", and "here" carrying the bookmark.
void buildEscapingSample(QTextDocument &doc)
{
    QTextCursor c(&doc);
    c.insertText(kMarkup);
    c.insertBlock();
    c.insertText(kRtfSpecials);
    c.insertBlock();
    c.insertText(kOutsideCodePages);
    c.insertBlock();
    QTextCharFormat link;
    link.setAnchor(true);
    link.setAnchorHref(QLatin1Char('#') + kBookmark);
    c.insertText(QStringLiteral("go"), link);
    c.setCharFormat(QTextCharFormat());
    QTextTableFormat borderless;
    borderless.setBorder(0);
    borderless.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    QTextTable *table = c.insertTable(1, 2, borderless);
    table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("t1"));
    table->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("t2"));
    c.movePosition(QTextCursor::End);
    c.insertText(QStringLiteral("after"));
    c.insertBlock();
    QTextCharFormat bookmark;
    bookmark.setAnchor(true);
    bookmark.setAnchorNames({kBookmark});
    c.insertText(QStringLiteral("here"), bookmark);
}

// A document as a reader of its file sees it.
struct ReadBack {
    QStringList paragraphs;  // their text, in order, table cells included
    QStringList bookmarks;
    QStringList internalLinks;  // bookmark names that links go to
    QStringList faults;         // what a strict reader found wrong
};

// RTF as the format defines it: \uN is a signed 16-bit number followed by one fallback
// character (\uc1), \'hh a byte of the Windows-1251 code page; destinations marked \* and the
// font, colour, picture and header tables hold no body text.
class RtfReader {
public:
    explicit RtfReader(const QByteArray &rtf) : m_rtf(rtf) {}

    ReadBack read()
    {
        group(false);
        if (!m_paragraph.isEmpty())
            endParagraph();
        return m_result;
    }

private:
    // Reads from after a '{' to its '}'; `skip` drops the text.
    void group(bool skip)
    {
        while (m_at < m_rtf.size()) {
            const char ch = m_rtf[m_at++];
            if (ch == '}')
                return;
            if (ch == '{')
                innerGroup(skip);
            else if (ch == '\\')
                controlWord(skip);
            else if (ch != '\n' && ch != '\r' && !skip)
                m_paragraph += QLatin1Char(ch);
        }
    }

    void innerGroup(bool skip)
    {
        const QByteArray rest = m_rtf.mid(m_at, 16);
        if (consume("\\*\\bkmkstart ")) {
            m_result.bookmarks << plainUntilBrace();
        } else if (consume("\\*\\fldinst{")) {
            QString instruction = plainUntilBrace();
            ++m_at;  // the end of the destination
            const QString prefix = QStringLiteral("HYPERLINK \\l \"");
            if (instruction.startsWith(prefix))
                m_result.internalLinks << quotedArgument(instruction.mid(prefix.size()));
        } else {
            const bool noBodyText = rest.startsWith("\\*") || rest.startsWith("\\fonttbl") || rest.startsWith("\\colortbl")
                                    || rest.startsWith("\\pict") || rest.startsWith("\\header") || rest.startsWith("\\footer");
            group(skip || noBodyText);
        }
    }

    // A field's argument from after its opening quote: a backslash takes the next character as
    // it is, the first other quote ends it, and nothing may follow.
    QString quotedArgument(const QString &rest)
    {
        QString argument;
        for (qsizetype k = 0; k < rest.size(); ++k) {
            if (rest[k] == QLatin1Char('\\') && k + 1 < rest.size()) {
                argument += rest[++k];
            } else if (rest[k] == QLatin1Char('"')) {
                if (k + 1 < rest.size())
                    m_result.faults << QStringLiteral("text after a field's argument: ") + rest.mid(k + 1);
                return argument;
            } else {
                argument += rest[k];
            }
        }
        m_result.faults << QStringLiteral("a field's argument without its closing quote");
        return argument;
    }

    bool consume(const QByteArray &start)
    {
        if (!m_rtf.mid(m_at).startsWith(start))
            return false;
        m_at += start.size();
        return true;
    }

    void controlWord(bool skip)
    {
        const char ch = m_at < m_rtf.size() ? m_rtf[m_at] : 0;
        if (ch == '\\' || ch == '{' || ch == '}') {
            ++m_at;
            if (!skip)
                m_paragraph += QLatin1Char(ch);
            return;
        }
        if (ch == '\'') {
            const QByteArray byte = QByteArray::fromHex(m_rtf.mid(m_at + 1, 2));
            m_at += 3;
            if (!skip)
                m_paragraph += fromAnsi(byte);
            return;
        }
        qsizetype end = m_at;
        while (end < m_rtf.size() && std::isalpha(uchar(m_rtf[end])))
            ++end;
        const QByteArray word = m_rtf.mid(m_at, end - m_at);
        qsizetype numberEnd = end;
        if (numberEnd < m_rtf.size() && m_rtf[numberEnd] == '-')
            ++numberEnd;
        while (numberEnd < m_rtf.size() && std::isdigit(uchar(m_rtf[numberEnd])))
            ++numberEnd;
        const QByteArray number = m_rtf.mid(end, numberEnd - end);
        m_at = numberEnd;
        if (m_at < m_rtf.size() && m_rtf[m_at] == ' ')
            ++m_at;
        if (skip)
            return;
        if (word == "u") {
            const int value = number.toInt();
            if (value < -32768 || value > 32767)
                m_result.faults << QStringLiteral("\\u%1 is no signed 16-bit number").arg(value);
            m_paragraph += QChar(char16_t(value));
            skipFallback();
        } else if (word == "par" || word == "cell") {
            endParagraph();
        } else if (word == "tab") {
            m_paragraph += QLatin1Char('\t');
        }
    }

    void skipFallback()
    {
        if (m_rtf.mid(m_at, 2) == "\\'")
            m_at += 4;
        else if (m_at < m_rtf.size())
            ++m_at;
    }

    // The text of a simple group's rest (a bookmark name or a field instruction), escapes decoded.
    QString plainUntilBrace()
    {
        const QString outer = std::exchange(m_paragraph, QString());
        while (m_at < m_rtf.size() && m_rtf[m_at] != '}') {
            const char ch = m_rtf[m_at++];
            if (ch == '\\')
                controlWord(false);
            else
                m_paragraph += QLatin1Char(ch);
        }
        ++m_at;
        return std::exchange(m_paragraph, outer);
    }

    void endParagraph() { m_result.paragraphs << std::exchange(m_paragraph, QString()); }

    const QByteArray m_rtf;
    qsizetype m_at = 1;  // after the document's '{'
    QString m_paragraph;
    ReadBack m_result;
};

ReadBack readDocx(const QByteArray &docx)
{
    ReadBack read;
    const auto body = parseXml(unzip(docx).value(QStringLiteral("word/document.xml")));
    if (!body) {
        read.faults << QStringLiteral("document.xml is not well-formed");
        return read;
    }
    for (const XmlNode *p : body->all(QStringLiteral("w:p")))
        read.paragraphs << p->allText();
    for (const XmlNode *b : body->all(QStringLiteral("w:bookmarkStart")))
        read.bookmarks << b->attribute(QStringLiteral("w:name"));
    for (const XmlNode *h : body->all(QStringLiteral("w:hyperlink"))) {
        if (h->attributes.contains(QStringLiteral("w:anchor")))
            read.internalLinks << h->attribute(QStringLiteral("w:anchor"));
    }
    return read;
}

// The bookmarks of a Qt document and the bookmarks its links go to.
void collectLinks(const QTextDocument &doc, ReadBack &read)
{
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            read.bookmarks += format.anchorNames();
            if (format.anchorHref().startsWith(QLatin1Char('#')))
                read.internalLinks << format.anchorHref().mid(1);
        }
    }
}

// As a browser would: Qt's HTML reader, by the page's declared charset; blanks a browser does
// not show, and so paragraphs of nothing but blanks, are left out.
ReadBack readHtml(const QByteArray &html)
{
    ReadBack read;
    QTextDocument doc;
    doc.setHtml(html.contains("charset=windows-1251") ? fromAnsi(html) : QString::fromUtf8(html));
    collectLinks(doc, read);
    for (const QString &paragraph : doc.toPlainText().split(QLatin1Char('\n'))) {
        if (!paragraph.trimmed().isEmpty())
            read.paragraphs << paragraph.trimmed();
    }
    return read;
}

ReadBack readContentStream(const QByteArray &stream)
{
    ReadBack read;
    QTextDocument doc;
    if (!LoadRVFFromStream(doc, stream))
        read.faults << QStringLiteral("the content stream does not load");
    read.paragraphs = doc.toPlainText().split(QLatin1Char('\n'));
    collectLinks(doc, read);
    return read;
}

ReadBack readAnsiText(const QByteArray &text)
{
    return {fromAnsi(text).split(QStringLiteral("\r\n")), {}, {}, {}};
}

TEST(WritersReadBackTest, BodyTextLinksAndBookmarksSurviveEveryWriter)
{
    QTextDocument doc;
    buildEscapingSample(doc);
    const QFont baseFont(QStringLiteral("Arial"), 10);
    const PageProperties page;
    auto html = [&](HtmlWriter::Kind kind, HtmlWriter::Encoding encoding) {
        return HtmlWriter(kind, QStringLiteral("t"), baseFont, encoding).page(doc, [](const QString &) { return false; }).html;
    };
    struct Case {
        const char *name;
        std::function<ReadBack()> read;
        QString outside;  // what the reader finds for the character outside the code pages
        bool linksAndBookmarks;
    };
    const Case cases[] = {
        {"RTF", [&] { return RtfReader(RtfWriter(page, baseFont).bytes(doc)).read(); }, kOutsideCodePages, true},
        {"DOCX", [&] { return readDocx(DocxWriter(page, baseFont).bytes(doc)); }, kOutsideCodePages, true},
        {"HTML with a style sheet", [&] { return readHtml(html(HtmlWriter::Kind::StyleSheet, HtmlWriter::Encoding::Utf8)); },
         kOutsideCodePages, true},
        {"simple HTML in the ANSI code page", [&] { return readHtml(html(HtmlWriter::Kind::Simple, HtmlWriter::Encoding::Ansi)); },
         kOutsideCodePages, true},
        {"text", [&] { return readAnsiText(TextWriter(0).bytes(doc)); }, QStringLiteral("?"), false},
        {"content stream", [&] { return readContentStream(RvfWriter().bytes(doc)); }, kOutsideCodePages, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ReadBack read = c.read();
        EXPECT_EQ(read.faults, QStringList());
        QStringList paragraphs = read.paragraphs;
        while (!paragraphs.isEmpty() && paragraphs.last().isEmpty())
            paragraphs.removeLast();
        EXPECT_EQ(paragraphs, QStringList({kMarkup, kRtfSpecials, c.outside, "go", "t1", "t2", "after", "here"}));
        if (c.linksAndBookmarks) {
            EXPECT_EQ(read.internalLinks, QStringList({kBookmark}));
            EXPECT_EQ(read.bookmarks, QStringList({kBookmark}));
        }
    }
}

// The paragraphs of an HTML page as a browser shows them, table cells included: a paragraph of
// nothing but a no-break blank is an empty line; the empty paragraph Qt's reader itself keeps
// before a table shows nothing and is left out.
QStringList htmlLines(const QByteArray &html)
{
    QTextDocument doc;
    doc.setHtml(QString::fromUtf8(html));
    QStringList lines;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (!block.text().isEmpty())
            lines << block.text().trimmed();
    }
    return lines;
}

// Regression: DOCX, RTF and HTML showed an empty line above every table, where the editor and
// the PDF show none: the empty paragraph the editor keeps before a table was written.
TEST(WritersReadBackTest, NoEmptyLineAboveATableUnlessTheAuthorTypedOne)
{
    struct Case {
        const char *name;
        int paragraphsBefore;  // "Text" and then empty ones; 0: the table opens the document
        QStringList lines;
    };
    const Case cases[] = {
        {"table opening the document", 0, {"t1", "t2", "after"}},
        {"table on a new line after text", 1, {"Text", "t1", "t2", "after"}},
        {"empty line typed above the table", 2, {"Text", "", "t1", "t2", "after"}},
    };
    const QFont baseFont(QStringLiteral("Arial"), 10);
    const PageProperties page;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument doc;
        QTextCursor cursor(&doc);
        for (int k = 0; k < c.paragraphsBefore; ++k) {
            if (k == 0)
                cursor.insertText(QStringLiteral("Text"));
            cursor.insertBlock();
        }
        QTextTable *table = cursor.insertTable(1, 2);
        table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("t1"));
        table->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("t2"));
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(QStringLiteral("after"));

        EXPECT_EQ(RtfReader(RtfWriter(page, baseFont).bytes(doc)).read().paragraphs, c.lines) << "RTF";
        EXPECT_EQ(readDocx(DocxWriter(page, baseFont).bytes(doc)).paragraphs, c.lines) << "DOCX";
        for (HtmlWriter::Kind kind : {HtmlWriter::Kind::StyleSheet, HtmlWriter::Kind::Simple}) {
            EXPECT_EQ(htmlLines(HtmlWriter(kind, QStringLiteral("t"), baseFont).page(doc, [](const QString &) { return false; }).html),
                      c.lines) << "HTML";
        }
    }
}

// ---- Page numbers as an office suite prints them ----

// Converts the files with LibreOffice to the target ("pdf", or a filter "txt:..."), in a profile
// of this test's own; false when the conversion failed.
bool convertWithOffice(const QString &soffice, const QTemporaryDir &dir, const QStringList &files,
                       const QString &target = QStringLiteral("pdf"))
{
    QProcess process;
    process.setWorkingDirectory(dir.path());
    process.start(soffice, QStringList({QStringLiteral("--headless"),
                                        QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(dir.filePath(QStringLiteral("profile"))).toString(),
                                        QStringLiteral("--convert-to"), target,
                                        QStringLiteral("--outdir"), dir.path()})
                               + files);
    return process.waitForFinished(600000) && process.exitCode() == 0;
}

TEST(WritersReadBackTest, OfficeSuitePrintsPageNumbersFromTheSecondPage)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty() || !canReadPdfText())
        GTEST_SKIP() << "LibreOffice (libreoffice-writer-nogui) or pdftotext (poppler-utils) is not installed";

    QTextDocument doc;
    QTextCursor c(&doc);
    c.insertText(QStringLiteral("Title page"));
    QTextBlockFormat newPage;
    newPage.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    c.insertBlock(newPage);
    c.insertText(QStringLiteral("Second page"));
    c.insertBlock(newPage);
    c.insertText(QStringLiteral("Third page"));
    PageProperties page;
    page.pageNoVisible = true;
    page.pageNoFirst = 5;
    page.pageNoVAlign = PageProperties::VAlign::Down;
    page.pageNoHAlign = PageProperties::HAlign::Center;
    page.titlePage = true;
    const QFont baseFont(QStringLiteral("Arial"), 10);

    QTemporaryDir dir;
    // Names of their own: both would be converted to the same "book.pdf".
    RtfWriter(page, baseFont).save(doc, dir.filePath(QStringLiteral("rtfbook.rtf")));
    DocxWriter(page, baseFont).save(doc, dir.filePath(QStringLiteral("docxbook.docx")));
    ASSERT_TRUE(convertWithOffice(soffice, dir, {QStringLiteral("rtfbook.rtf"), QStringLiteral("docxbook.docx")}));

    struct Printed {
        const char *file;
        QString second;  // the second page's number; empty: any, the next pages counting on
    };
    // LibreOffice's RTF import counts from 1 whatever the section's first number says
    // (\pgnstarts, which the RTF tests check is written).
    const Printed printed[] = {{"rtfbook.rtf", {}}, {"docxbook.docx", QStringLiteral("6")}};
    for (const Printed &p : printed) {
        SCOPED_TRACE(p.file);
        const QStringList pages = pdfPages(dir.filePath(QString::fromLatin1(p.file).section('.', 0, 0) + ".pdf"),
                                           {QStringLiteral("-layout")});
        ASSERT_EQ(pages.size(), 3);
        auto numbers = [](const QString &text) {
            QStringList found;
            for (const QString &word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
                if (word.toInt() > 0)
                    found << word;
            }
            return found;
        };
        EXPECT_EQ(numbers(pages[0]), QStringList());
        const QStringList second = numbers(pages[1]);
        ASSERT_EQ(second.size(), 1);
        if (!p.second.isEmpty())
            EXPECT_EQ(second[0], p.second);
        EXPECT_EQ(numbers(pages[2]), QStringList({QString::number(second[0].toInt() + 1)}));
        EXPECT_TRUE(pages[1].contains(QStringLiteral("Second page")));
        EXPECT_GT(pages[1].indexOf(QRegularExpression(QStringLiteral("\\b%1\\b").arg(second[0]))),
                  pages[1].indexOf(QStringLiteral("Second page")))
            << "the number is in the footer, below the text";
    }
}

// Regression: a numbered list went on after an indented list, or after a paragraph outside the
// list, from 1 again, and the indented items stood level with it.
TEST(WritersReadBackTest, OfficeSuiteNumbersHtmlListsAsTheEditorDoes)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice (libreoffice-writer-nogui) is not installed";
    // "one", "two", under it "a1", "a2", then "three", a paragraph outside the list, "four".
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextList *numbered = c.createList(QTextListFormat::ListDecimal);
    c.insertText(QStringLiteral("one"));
    c.insertBlock();
    c.insertText(QStringLiteral("two"));
    c.insertBlock();
    QTextListFormat lettered;
    lettered.setStyle(QTextListFormat::ListLowerAlpha);
    lettered.setIndent(2);
    c.createList(lettered);
    c.insertText(QStringLiteral("a1"));
    c.insertBlock();
    c.insertText(QStringLiteral("a2"));
    for (const char *text : {"three", "plain", "four"}) {
        c.insertBlock();
        if (QTextList *list = c.currentList())
            list->remove(c.block());
        c.setBlockFormat(QTextBlockFormat());
        if (qstrcmp(text, "plain") != 0)
            numbered->add(c.block());
        c.insertText(QString::fromLatin1(text));
    }
    QTemporaryDir dir;
    const QFont baseFont(QStringLiteral("Arial"), 10);
    HtmlWriter(HtmlWriter::Kind::StyleSheet, QStringLiteral("t"), baseFont).save(doc, dir.filePath(QStringLiteral("css.html")));
    HtmlWriter(HtmlWriter::Kind::Simple, QStringLiteral("t"), baseFont).save(doc, dir.filePath(QStringLiteral("simple.html")));
    ASSERT_TRUE(convertWithOffice(soffice, dir, {QStringLiteral("css.html"), QStringLiteral("simple.html")},
                                  QStringLiteral("txt:Text (encoded):UTF8")));

    for (const char *name : {"css.txt", "simple.txt"}) {
        SCOPED_TRACE(name);
        QStringList lines;
        QList<qsizetype> indents;
        for (const QString &line : QString::fromUtf8(fileBytes(dir.filePath(QString::fromLatin1(name)))).split(QLatin1Char('\n'))) {
            const QString text = line.trimmed().remove(QChar(0xFEFF));
            if (text.isEmpty())
                continue;
            lines << text;
            indents << line.indexOf(text.at(0));
        }
        EXPECT_EQ(lines, QStringList({"1. one", "2. two", "a. a1", "b. a2", "3. three", "plain", "4. four"}));
        ASSERT_EQ(indents.size(), 7);
        EXPECT_GT(indents[2], indents[1]) << "the lettered items are indented under the numbered ones";
        EXPECT_EQ(indents[4], indents[0]);
    }
}

TEST(WritersReadBackTest, DocxCarriesMirrorMarginsOnlyWhenTheBookHasThem)
{
    QTextDocument doc;
    QTextCursor(&doc).insertText(QStringLiteral("x"));
    for (bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored);
        PageProperties page;
        page.mirrorMargins = mirrored;
        const QMap<QString, QByteArray> entries = unzip(DocxWriter(page, QFont()).bytes(doc));
        const auto settings = parseXml(entries.value(QStringLiteral("word/settings.xml")));
        EXPECT_EQ(settings && settings->has(QStringLiteral("w:mirrorMargins")), mirrored);
    }
}

} // namespace
} // namespace qv::test
