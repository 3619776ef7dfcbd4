// The outline tables of the large signs: shape of the data, spans, closed rings symmetric about
// their centre, and outlines that never cross themselves once closed (a mistyped coordinate
// almost always makes a spike that crosses a neighbouring edge).

#include "formula/objects/signoutlines.h"

#include <QPointF>
#include <QVector>
#include <gtest/gtest.h>

using namespace qv::outlines;

namespace {

struct Table {
    const char *name;
    std::span<const OutlinePoint> (*points)();
    int count;
    int minX, maxX, minY, maxY;
};

const Table kTables[] = {
    {"summa", Summa, 49, -3695, 3695, -5000, 5000},
    {"prod", Prod, 76, -4280, 4281, -5000, 5000},
    {"integral", Integral, 52, 0, 2687, -5000, 5000},
    {"ring_outer", RingOuter, 13, 0, 2686, -1343, 1343},
    {"ring_inner", RingInner, 13, 306, 2380, -1037, 1037},
};

// The closed figure as a polygon: each cubic segment in 16 steps, then back to the start.
QVector<QPointF> Flattened(std::span<const OutlinePoint> p)
{
    auto at = [&](size_t i) { return QPointF(p[i].x, p[i].y); };
    QVector<QPointF> out{at(0)};
    for (size_t i = 1; i + 2 < p.size(); i += 3) {
        const QPointF a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        for (int k = 1; k <= 16; ++k) {
            const double t = k / 16.0, s = 1 - t;
            const QPointF q = s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d;
            if (q != out.last())
                out << q;
        }
    }
    if (out.last() != out.first())
        out << out.first();
    return out;
}

double Cross(QPointF o, QPointF a, QPointF b)
{
    return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
}

bool Crosses(QPointF p1, QPointF p2, QPointF p3, QPointF p4)
{
    const double d1 = Cross(p3, p4, p1), d2 = Cross(p3, p4, p2), d3 = Cross(p1, p2, p3), d4 = Cross(p1, p2, p4);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

class Outline : public testing::TestWithParam<Table> {};

TEST_P(Outline, StartPointAndWholeSegmentsWithinTheStatedSpan)
{
    const auto p = GetParam().points();
    ASSERT_EQ((int)p.size(), GetParam().count);
    EXPECT_EQ((p.size() - 1) % 3, 0u);
    int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
    for (const OutlinePoint &q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    EXPECT_EQ(minX, GetParam().minX);
    EXPECT_EQ(maxX, GetParam().maxX);
    EXPECT_EQ(minY, GetParam().minY);
    EXPECT_EQ(maxY, GetParam().maxY);
}

TEST_P(Outline, ClosedFigureNeverCrossesItself)
{
    const QVector<QPointF> poly = Flattened(GetParam().points());
    const qsizetype n = poly.size() - 1; // edges
    for (qsizetype i = 0; i < n; ++i)
        for (qsizetype j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1)
                continue; // neighbours across the start point
            EXPECT_FALSE(Crosses(poly[i], poly[i + 1], poly[j], poly[j + 1]))
                << "edges " << i << " and " << j << " near (" << poly[i].x() << ", " << poly[i].y() << ")";
        }
}

INSTANTIATE_TEST_SUITE_P(Tables, Outline, testing::ValuesIn(kTables),
                         [](const auto &info) { return std::string(info.param.name); });

// The rings are closed curves around the ∫ box's centre, mirror-symmetric across both axes (to
// one unit: the inner ring's control points stand 0.0586 and 0.0585 off the centre), their
// segment ends on the circle's radius.
TEST(Rings, ClosedSymmetricCircles)
{
    struct Ring {
        std::span<const OutlinePoint> points;
        int radius;
    };
    for (const Ring ring : {Ring{RingOuter(), 1343}, Ring{RingInner(), 1037}}) {
        const auto p = ring.points;
        EXPECT_EQ(p.front().x, p.back().x);
        EXPECT_EQ(p.front().y, p.back().y);
        for (const OutlinePoint &q : p) {
            const auto has = [&](int x, int y) {
                return std::any_of(p.begin(), p.end(),
                                   [&](const OutlinePoint &o) { return std::abs(o.x - x) <= 1 && std::abs(o.y - y) <= 1; });
            };
            EXPECT_TRUE(has(2 * kCircShift - q.x, q.y)) << ring.radius << ": " << q.x << ", " << q.y;
            EXPECT_TRUE(has(q.x, -q.y)) << ring.radius << ": " << q.x << ", " << q.y;
        }
        for (size_t i = 0; i < p.size(); i += 3) {
            const double dx = p[i].x - kCircShift;
            EXPECT_NEAR(std::hypot(dx, (double)p[i].y), ring.radius, 1) << i;
        }
    }
}

} // namespace
