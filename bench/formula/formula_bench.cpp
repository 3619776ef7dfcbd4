// Speed of the formula objects: a row of mixed atoms (1,000 times the size factor) measured and
// drawn on the painter canvas and on the fake canvas. One line per case with objects per
// millisecond, the ratio to the first case, and a hash of what was drawn (a faster run that
// draws something else shows a different hash).
// Usage: formula_bench [size factor, default 1]

#include "bench/benchsetup.h"
#include "bench/roundtimes.h"
#include "formula/objects/exprchain.h"
#include "formula/objects/exprcomma.h"
#include "formula/objects/exprexpnumber.h"
#include "formula/objects/exprlambda.h"
#include "formula/objects/exprnabla.h"
#include "formula/objects/exprplank.h"
#include "formula/objects/exprsign.h"
#include "formula/objects/exprspace.h"
#include "formula/objects/exprstrokes.h"
#include "formula/objects/exprvar.h"
#include "formula/objects/numberformat.h"
#include "tests/support/fakecanvas.h"
#include "platform/canvas/imagecanvas.h"

#include <QCryptographicHash>
#include <QGuiApplication>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>

using namespace qv;

namespace {

constexpr unsigned kSeed = 20240601;
constexpr int kRepetitions = 20;

TExprClass *MixedAtom(std::mt19937 &rng)
{
    switch (std::uniform_int_distribution<int>(0, 11)(rng)) {
    case 0: return new TExprVar(QStringLiteral("x"));
    case 1: return new TExprSign(u'+');
    case 2: return new TExprNumber(std::uniform_real_distribution<double>(-1e4, 1e4)(rng), false);
    case 3: return new TExprExtSymbol(char16_t(945 + std::uniform_int_distribution<int>(0, 24)(rng)));
    case 4: return new TExprSimple(QStringLiteral("sin"));
    case 5: return new TExprSpace(3);
    case 6: return new TExprStrokes(2);
    case 7: return new TExprComma;
    case 8: return new TExprPlank;
    case 9: return new TExprLambda;
    case 10: return new TExprNabla;
    default: return new TExprSign(std::uniform_int_distribution<int>(1, 12)(rng));
    }
}

std::unique_ptr<TExprChain> MixedRow(int count)
{
    std::mt19937 rng(kSeed);
    TExprClass *first = MixedAtom(rng);
    TExprClass *last = first;
    for (int i = 1; i < count; ++i) {
        TExprClass *o = MixedAtom(rng);
        last->SetNext(o);
        last = o;
    }
    return std::make_unique<TExprChain>(first);
}

struct Case {
    int number;
    const char *name;
    // Runs once over a fresh row on the canvas; returns a digest of what it produced.
    std::function<QByteArray(TExprChain &, TCanvas &)> run;
    bool painter;
};

QByteArray Measure(TExprChain &row, TCanvas &canvas)
{
    row.SetCanvas(&canvas);
    row.Font().SetSize(row.Font().Size() == 10 ? 12 : 10); // a new size: everything stale
    return QByteArray::number(row.Width()) + ' ' + QByteArray::number(row.Height());
}

QByteArray MeasureAndDraw(TExprChain &row, TCanvas &canvas)
{
    const QByteArray size = Measure(row, canvas);
    row.Draw(0, 0, ehLeft, evTop);
    return size;
}

} // namespace

int main(int argc, char **argv)
{
    bench::runHeadless();
    QGuiApplication app(argc, argv);
    const int factor = bench::countArgument(argc, argv, 1, 1);
    const int atoms = 1000 * factor;
    SetDecimalSeparator(QLatin1Char('.'));

    const Case cases[] = {
        {100, "measure, painter canvas", Measure, true},
        {110, "measure and draw, painter canvas", MeasureAndDraw, true},
        {200, "measure, fake canvas", Measure, false},
        {210, "measure and draw, fake canvas", MeasureAndDraw, false},
    };

    std::printf("formula bench: row of %d mixed atoms, %d runs per case, seed %u\n", atoms, kRepetitions, kSeed);
    double first = 0;
    for (const Case &c : cases) {
        QImage image(2000, 1000, QImage::Format_RGB32);
        image.fill(Qt::white);
        ImageCanvas painter(&image);
        FakeCanvas fake;
        TCanvas &canvas = c.painter ? static_cast<TCanvas &>(painter) : fake;
        std::unique_ptr<TExprChain> row = MixedRow(atoms);

        QByteArray digest = c.run(*row, canvas); // warm-up: fonts load, caches fill
        const double ms = nanosecondsOf([&] {
                              for (int i = 0; i < kRepetitions; ++i)
                                  digest = c.run(*row, canvas);
                          })
                          / 1e6;
        painter.End();

        QCryptographicHash hash(QCryptographicHash::Sha1);
        hash.addData(digest);
        if (c.painter)
            hash.addData(QByteArrayView(image.constBits(), image.sizeInBytes()));
        else
            hash.addData(fake.OpStrings().join('\n').toUtf8());
        const double rate = atoms * (double)kRepetitions / ms;
        if (first == 0)
            first = rate;
        std::printf("%4d %-34s %10.1f objects/ms  x%-6.2f  %s\n", c.number, c.name, rate, rate / first,
                    bench::shortHex(hash.result()).constData());
    }
    return 0;
}
