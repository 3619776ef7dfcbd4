// Links in the whole-book PDF as a PDF reader follows them: web addresses whole, and links to
// bookmarks, in the same chapter or another, jumping to the bookmark's page in the file.

#include "tests/studio/studiotesting.h"
#include "tests/support/artifacts.h"
#include "tests/support/pdftext.h"

#include "book/openbook.h"
#include "platform/content/contentstream.h"
#include "platform/ui/filedialogstate.h"
#include "platform/ui/shellopen.h"
#include "studio/wholebook/assembledbook.h"
#include "studio/wholebook/wholebookexport.h"
#include "studio/window/wholebookcommand.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

namespace qv::test {
namespace {

struct WebCase {
    QString href;
    QString read;  // as the file holds it
};
const WebCase kWebLinks[] = {
    {QStringLiteral("https://example.org/путь?a=1"), QStringLiteral("https://example.org/%D0%BF%D1%83%D1%82%D1%8C?a=1")},
    // Brackets and a blank would end the address, or the string holding it, early.
    {QStringLiteral("https://example.org/a (b)"), QStringLiteral("https://example.org/a%20%28b%29")},
    {QStringLiteral("https://example.org/%D0%BF?q=x&r=#frag"), QStringLiteral("https://example.org/%D0%BF?q=x&r=#frag")},
    {QStringLiteral("mailto:автор@example.org"), QStringLiteral("mailto:%D0%B0%D0%B2%D1%82%D0%BE%D1%80@example.org")},
};

struct LinkCase {
    QString text;  // the link's text, one word
    QString href;
};

QByteArray chapter(const QList<LinkCase> &links, const QStringList &bookmarks, int linesBefore = 0)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    for (int k = 0; k < linesBefore; ++k)
        c.insertText(QStringLiteral("строка\n"));
    for (const LinkCase &link : links) {
        QTextCharFormat format;
        format.setAnchor(true);
        format.setAnchorHref(link.href);
        c.insertText(link.text, format);
        c.insertText(QStringLiteral(" "), QTextCharFormat());
    }
    for (const QString &name : bookmarks) {
        QTextCharFormat format;
        format.setAnchor(true);
        format.setAnchorNames({name});
        c.insertText(QStringLiteral("закладка"), format);
        c.insertText(QStringLiteral(" "), QTextCharFormat());
    }
    return SaveRVFToStream(doc);
}

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(program), arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A link of the file as poppler reads it: the page it stands on (from 1) and its text; a jump
// names the page it leads to (its place on that page is the page renderer's test), a web link
// its address.
struct PdfLink {
    int page = 0;
    QString text;
    int toPage = 0;
    QString address;
};

// pdftohtml's XML lists the links of each page with the text they cover, a jump as
// "<file>.html#<page>".
QList<PdfLink> readLinks(const QString &file)
{
    const QString xml = run(QStringLiteral("pdftohtml"), {QStringLiteral("-xml"), QStringLiteral("-i"),
                                                          QStringLiteral("-stdout"), QStringLiteral("-q"), file});
    QList<PdfLink> links;
    int page = 0;
    static const QRegularExpression item(QStringLiteral("<page number=\"(\\d+)\"|<a href=\"([^\"]*)\">([^<]*)</a>"));
    for (auto it = item.globalMatch(xml); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!m.captured(1).isEmpty()) {
            page = m.captured(1).toInt();
            continue;
        }
        PdfLink link{page, m.captured(3).trimmed()};
        const QString href = m.captured(2);
        static const QRegularExpression jump(QStringLiteral("\\.html#(\\d+)$"));
        if (const QRegularExpressionMatch j = jump.match(href); j.hasMatch())
            link.toPage = j.captured(1).toInt();
        else
            link.address = href;
        links << link;
    }
    return links;
}

TEST(PdfLinkTest, WebAddressesAreWholeAndBookmarkLinksJumpToTheirPage)
{
    if (!canReadPdfText() || QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("pdftohtml")).isEmpty())
        GTEST_SKIP() << "pdfinfo, pdftohtml or pdftotext (poppler-utils) is not installed";
    OpenBook book;
    book.settings.numbPageBreak = BreakBetweenAll;
    book.installChapters({
        {0, 0, QStringLiteral("Первая"),
         chapter({{QStringLiteral("сайт"), kWebLinks[0].href},
                  {QStringLiteral("скобки"), kWebLinks[1].href},
                  {QStringLiteral("готовый"), kWebLinks[2].href},
                  {QStringLiteral("почта"), kWebLinks[3].href},
                  {QStringLiteral("закавыченная"), QStringLiteral("#m\"1&")},
                  {QStringLiteral("вторая"), QStringLiteral("#glava2")},
                  {QStringLiteral("своя"), QStringLiteral("#своя")},
                  {QStringLiteral("никуда"), QStringLiteral("#нет")}},
                 {QStringLiteral("своя")})},
        {0, 1, QStringLiteral("Вторая"), chapter({}, {QStringLiteral("glava2")}, 30)},
        {0, 2, QStringLiteral("Третья"), chapter({{QStringLiteral("назад"), QStringLiteral("#glava2")}},
                                                  {QStringLiteral("m\"1&")}, 10)},
    });
    const QString target = artifactPath(QStringLiteral("links.pdf"));
    FileDialogState sd(FileDialogState::Kind::Save);
    sd.setAnswerer([&target](const FileDialogState &) { return std::optional<QString>(target); });
    const ShellOpenOverride opener([](const QUrl &) {});
    AssembledBook assembly;
    exportWholeBook(book, assembly, sd, nullptr, pdfExport());

    // The web links, percent-encoded, and no others.
    QStringList urls = run(QStringLiteral("pdfinfo"), {QStringLiteral("-url"), target})
                           .split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(1);
    QStringList expected;
    for (const WebCase &web : kWebLinks)
        expected << QStringLiteral("1 Annotation ") + web.read;
    for (QString &url : urls)
        url = url.simplified();
    EXPECT_EQ(urls.join(QLatin1Char('\n')).toStdString(), expected.join(QLatin1Char('\n')).toStdString());

    struct Expected {
        QString text;
        int page, toPage;
    };
    const Expected jumps[] = {
        {QStringLiteral("закавыченная"), 1, 3},
        {QStringLiteral("вторая"), 1, 2},
        {QStringLiteral("своя"), 1, 1},
        {QStringLiteral("назад"), 3, 2},
    };
    const QList<PdfLink> links = readLinks(target);
    for (const Expected &e : jumps) {
        const auto link = std::find_if(links.begin(), links.end(), [&e](const PdfLink &l) { return l.text == e.text; });
        ASSERT_NE(link, links.end()) << e.text.toStdString();
        EXPECT_EQ(link->page, e.page) << e.text.toStdString();
        EXPECT_EQ(link->toPage, e.toPage) << e.text.toStdString();
    }
    // A link to a bookmark the book does not have goes nowhere, not to a web address.
    for (const PdfLink &link : links)
        EXPECT_TRUE(link.text != QStringLiteral("никуда") || (link.toPage == 0 && link.address.isEmpty()));
}

} // namespace
} // namespace qv::test
