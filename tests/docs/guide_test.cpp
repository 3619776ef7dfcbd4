// The files the build puts beside the studio from the user guide book: "help.pdf" holds every
// chapter of the guide, and "readme.rvf" is the guide's welcome chapter, which the studio loads
// at start-up and then replaces by the book's first chapter.

#include "../studio/studiotesting.h"
#include "../support/pdftext.h"

#include "formula/language/exprbuilder.h"
#include "formula/objects/exprcomma.h"
#include "formula/objects/exprparent.h"
#include "platform/content/contentstream.h"
#include "tests/support/filebytes.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>
#include <memory>

using namespace qv;
using namespace qv::test;

namespace {

const QString kHelpFile = QStringLiteral(QV_BUILD_DIR "/help.pdf");
const QString kReadmeFile = QStringLiteral(QV_BUILD_DIR "/readme.rvf");


BookData guide() { return decodeBook(fileBytes(QStringLiteral(QV_GUIDE_BOOK)), BookSettings()); }

TEST(HelpFileTest, HoldsEveryChapterTitleOfTheGuide)
{
    if (!canReadPdfText())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const BookData book = guide();
    ASSERT_GT(book.chapters.size(), 1);
    const QString text = pdfText(kHelpFile).simplified();
    ASSERT_FALSE(text.isEmpty());
    for (const ChapterRecord &chapter : book.chapters)
        EXPECT_TRUE(text.contains(chapter.title.simplified())) << chapter.title.toStdString();
}

// Whole-book exports open with a title page: it carries no number, though the numbering counts it.
TEST(HelpFileTest, OpensWithATitlePageAndNumbersThePagesAfterIt)
{
    if (!canReadPdfText())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const BookSettings settings = guide().settings;
    ASSERT_TRUE(settings.blNumb);
    const QStringList pages = pdfPages(kHelpFile);
    ASSERT_GE(pages.size(), 2);
    auto lines = [](const QString &page) { return page.split(QLatin1Char('\n'), Qt::SkipEmptyParts); };
    EXPECT_FALSE(lines(pages[0]).contains(QString::number(settings.numbStartPage))) << pages[0].toStdString();
    EXPECT_TRUE(lines(pages[1]).contains(QString::number(settings.numbStartPage + 1))) << pages[1].toStdString();
}

// The guide's worked example ("Пример: <formula> — ...") typed into the formula window gives one
// formula: no comma at its top level splits it into a list (as "x1,2=..." did, showing x₁, 2 =).
TEST(GuideTest, WorkedFormulaExampleIsOneFormula)
{
    static const QRegularExpression example(QStringLiteral("Пример: (\\S+) — "));
    QString formula;
    for (const ChapterRecord &chapter : guide().chapters) {
        if (const QRegularExpressionMatch m = example.match(plainText(chapter.content)); m.hasMatch())
            formula = m.captured(1);
    }
    ASSERT_FALSE(formula.isEmpty());
    const std::unique_ptr<TExprClass> root(TExprBuilder().BuildExpr(formula));
    const auto *chain = dynamic_cast<TExprParent *>(root.get());
    ASSERT_NE(chain, nullptr);
    for (TExprClass *item = chain->Son(); item; item = item->Next())
        EXPECT_EQ(dynamic_cast<TExprComma *>(item), nullptr) << formula.toStdString() << ": " << item->Dump().toStdString();
}

using ReadmeFileTest = StudioTest;

TEST_F(ReadmeFileTest, IsTheWelcomeChapterAndStartUpEndsOnChapterZero)
{
    const QByteArray readme = fileBytes(kReadmeFile);
    QTextDocument welcome;
    ASSERT_TRUE(LoadRVFFromStream(welcome, readme));
    EXPECT_EQ(welcome.toPlainText(), plainText(guide().chapters.first().content));
    EXPECT_FALSE(welcome.isEmpty());

    QDir().mkpath(programDir());
    QFile beside(QDir(programDir()).filePath(QStringLiteral("readme.rvf")));
    ASSERT_TRUE(beside.open(QIODevice::WriteOnly));
    beside.write(readme);
    beside.close();
    start();
    EXPECT_EQ(shownText(), QString());
    EXPECT_EQ(frm->openBook().curRazdel(), 0);
    EXPECT_FALSE(frm->openBook().isModified());
    EXPECT_TRUE(plainText(frm->openBook().content(0)).isEmpty());
}

} // namespace
