// Speed of the formula language: the typical formulas of the tests (a few hundred, from one
// variable to systems and matrices) parsed alone, parsed and measured, and parsed, measured and
// drawn, on the fake canvas and into a bitmap with the painter canvas, at 12 points. One line per
// case with formulas per second, microseconds per formula, the ratio to the first case and a
// hash of what it produced, taken in the warm-up run (a faster run that builds or draws something
// else shows a different hash). Target for comparison: parse plus layout of a typical formula under 50 microseconds.
// Usage: formula_parser_bench [size factor, default 1: each formula 20 times per case]

#include "formularender.h"
#include "typicalformulas.h"

#include "bench/benchsetup.h"
#include "bench/roundtimes.h"
#include "formula/objects/exprdump.h"
#include "formula/objects/numberformat.h"
#include "tests/support/fakecanvas.h"
#include "platform/canvas/imagecanvas.h"

#include <QCryptographicHash>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <functional>
#include <memory>

using namespace qv;
using namespace qv::test;

namespace {

constexpr int kRepetitions = 20;
constexpr int kPoints = 12;
constexpr double kTargetMicroseconds = 50;

struct Case {
    int number;
    const char *name;
    // Runs one formula; adds what it produced to the hash when there is one.
    std::function<void(const QString &, QCryptographicHash *)> run;
    // Adds what the warm-up run drew to the hash, for the cases that draw.
    std::function<void(QCryptographicHash &)> drawn = {};
};

} // namespace

int main(int argc, char **argv)
{
    bench::runHeadless();
    QGuiApplication app(argc, argv);
    const int factor = bench::countArgument(argc, argv, 1, 1);
    const int repetitions = kRepetitions * factor;
    SetDecimalSeparator(QLatin1Char('.'));

    // The formula window's bitmap; formulas are drawn over each other, as only speed counts here.
    QImage image(2000, 1000, QImage::Format_RGB32);
    image.fill(Qt::white);
    ImageCanvas painter(&image);
    FakeCanvas fake;

    auto parse = [](const QString &text, QCryptographicHash *hash) {
        TExprBuilder builder;
        std::unique_ptr<TExprClass> tree(builder.BuildExpr(text));
        if (hash)
            hash->addData(DumpExpr(tree.get()).toUtf8());
    };
    auto size = [](QCryptographicHash *hash, RenderedSize s) {
        if (hash)
            hash->addData(QByteArray::number(s.width) + ' ' + QByteArray::number(s.height));
    };
    auto fakeOps = [&](QCryptographicHash &h) { h.addData(fake.OpStrings().join(u'\n').toUtf8()); };
    auto bitmap = [&](QCryptographicHash &h) {
        painter.End();
        h.addData(QByteArrayView(image.constBits(), image.sizeInBytes()));
    };
    const Case cases[] = {
        {100, "parse", parse},
        {200, "parse and measure, fake canvas",
         [&](const QString &t, QCryptographicHash *h) { size(h, RenderFormula(t, fake, kPoints, false)); }},
        {210, "parse, measure, draw, fake canvas",
         [&](const QString &t, QCryptographicHash *h) { size(h, RenderFormula(t, fake, kPoints)); }, fakeOps},
        {300, "parse and measure, painter canvas",
         [&](const QString &t, QCryptographicHash *h) { size(h, RenderFormula(t, painter, kPoints, false)); }},
        {310, "parse, measure, draw into bitmap",
         [&](const QString &t, QCryptographicHash *h) { size(h, RenderFormula(t, painter, kPoints)); }, bitmap},
    };

    const std::vector<NamedFormula> &formulas = TypicalFormulas();
    std::printf("formula parser bench: %zu typical formulas, %d runs per case, %d pt\n", formulas.size(),
                repetitions, kPoints);
    double first = 0;
    for (const Case &c : cases) {
        QCryptographicHash hash(QCryptographicHash::Sha1);
        for (const NamedFormula &f : formulas) // warm-up: fonts load, caches fill
            c.run(f.text, &hash);
        if (c.drawn)
            c.drawn(hash);
        fake.ClearOps();
        const double seconds = nanosecondsOf([&] {
                                   for (int i = 0; i < repetitions; ++i) {
                                       for (const NamedFormula &f : formulas)
                                           c.run(f.text, nullptr);
                                       fake.ClearOps();
                                   }
                               })
                               / 1e9;
        const double count = double(formulas.size()) * repetitions;
        const double rate = count / seconds;
        const double micro = seconds * 1e6 / count;
        if (first == 0)
            first = rate;
        std::printf("%4d %-36s %10.0f formulas/s %8.1f us/formula  x%-6.2f  %s\n", c.number, c.name, rate, micro,
                    rate / first, bench::shortHex(hash.result()).constData());
    }
    std::printf("target: parse and layout under %.0f us per typical formula (cases 200 and 300)\n",
                kTargetMicroseconds);
    painter.End();
    return 0;
}
