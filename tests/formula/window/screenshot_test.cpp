// The formula window on a real X display with a formula typed: token groups, the preview of the
// typeset formula and the help line of the button under the pointer. The picture is kept in the
// build tree for a person to look at.

#include "formula/window/formulaimage.h"
#include "formula/window/tfrmformuls.h"
#include "formula/window/tokenspeedbutton.h"
#include "tests/support/artifacts.h"
#include "tests/support/windowshot.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTest>
#include <gtest/gtest.h>

using namespace qv;
using qv::test::artifactPath;
using qv::test::windowShot;

namespace {

// Pixels of the region darker than mid grey: the ink of text and formulas.
int darkPixels(const QImage &image, const QRect &region)
{
    int dark = 0;
    const QRect r = region.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ++dark;
    return dark;
}

TEST(FormulaWindowScreenshot, ShowsTheTypedFormulaTypeset)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    TfrmFormuls frm;
    FormulaEditMode = 0;
    frm.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frm));
    QTest::keyClicks(frm.editInsert, QStringLiteral("Summa(a_k*x^k,k=0,n)=Sqrt(alpha^2+1)/(1-x)"));
    QTest::mouseMove(frm.tokenButton(QStringLiteral("Sqrt")));
    QTest::mouseMove(frm.tokenButton(QStringLiteral("alpha")));
    QTest::qWait(200);
    EXPECT_TRUE(frm.RenderError().isEmpty()) << frm.RenderError().toStdString();
    EXPECT_EQ(frm.Memo1->toPlainText(), QStringLiteral("Греческая буква альфа"));

    const QImage shot = windowShot(frm);
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(artifactPath(QStringLiteral("formula-window.png"))));

    const QRect preview(frm.Image->mapTo(&frm, QPoint(0, 0)), frm.Image->size());
    EXPECT_GT(frm.Image->width(), 100);
    EXPECT_GT(frm.Image->height(), 30);
    EXPECT_GT(darkPixels(shot, preview), 200) << "the formula shows in the preview";
    const QRect left(0, 0, frm.ScrollBox1->x(), frm.height());
    EXPECT_GT(darkPixels(shot, left), 500) << "the token groups show";
}

} // namespace
