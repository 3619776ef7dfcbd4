// Typical formulas go through the whole pipeline: parsed, measured and drawn.

#include "formularender.h"
#include "parsetools.h"
#include "typicalformulas.h"

#include "tests/support/fakecanvas.h"
#include "platform/core/errors.h"

#include <QDir>
#include <QFile>

using namespace qv;
using namespace qv::test;

namespace {

TEST(Pipeline, EveryTypicalFormulaParsesMeasuresAndDraws)
{
    for (const NamedFormula &f : TypicalFormulas()) {
        SCOPED_TRACE(f.name.toStdString());
        const Parsed parsed = Parse(f.text);
        ASSERT_TRUE(parsed.message.isEmpty()) << parsed.message.toStdString();
        FakeCanvas canvas;
        const RenderedSize size = RenderFormula(f.text, canvas, 12);
        EXPECT_GT(size.width, 0);
        EXPECT_GT(size.height, 0);
        EXPECT_FALSE(canvas.Ops().isEmpty());
    }
}

TEST(Pipeline, TypicalFormulasHaveUniqueNames)
{
    QStringList names;
    for (const NamedFormula &f : TypicalFormulas())
        names << f.name;
    EXPECT_EQ(names.removeDuplicates(), 0);
    EXPECT_GE(names.size(), 200);
}

// A formula window draws each formula text afresh with one builder per text; one builder reused
// for many texts gives the same trees, also after a text that failed inside a subscript.
TEST(Pipeline, BuilderReusedAfterFailureGivesSameTrees)
{
    TExprBuilder builder;
    EXPECT_FALSE(Parse(QStringLiteral("x_(a"), builder).message.isEmpty());
    EXPECT_EQ(Parse(QStringLiteral("n!^2"), builder).dump, Parse(QStringLiteral("n!^2")).dump);
    EXPECT_EQ(Parse(QStringLiteral("(((x"), builder).message, QStringLiteral("Ожидается \")\" в позиции 5"));
    EXPECT_EQ(Parse(QStringLiteral("x^2^3"), builder).dump, Parse(QStringLiteral("x^2^3")).dump);
}

// Replay of the fuzz corpus (the seeds and every text that once broke us): each one renders or
// fails with a syntax error or the automatic index's conversion error, nothing else.
TEST(Pipeline, CorpusReplays)
{
    const QDir corpus(QDir::cleanPath(QStringLiteral(QV_TEST_DATA "/../corpus/fuzz_formula")));
    const QStringList files = corpus.entryList(QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString &name : files) {
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        FakeCanvas canvas;
        try {
            RenderFormula(text, canvas, 10);
        } catch (const EIncorrectExpr &) {
        } catch (const ConvertError &) {
        }
    }
}

} // namespace
