/*
 * Turns a LogFont into a QRawFont at a whole pixel size and serves whole-pixel metrics, glyph
 * indexes, advances and ink boxes from it. Each of these is cached per character or per glyph, so
 * Qt is asked only once. Ascent and descent come from the font's OS/2 table when it is usable, so
 * that a positive LogFont height and the cell height agree; otherwise Qt's own values are rounded.
 * Kerning and font merging are turned off, so a character the face lacks maps to glyph 0.
 */
#include "platform/canvas/rasterfont.h"

#include "platform/canvas/muldiv.h"

#include <QFont>
#include <QPainterPath>
#include <QtEndian>
#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// Pixel sizes outside this range are clamped: below one pixel nothing shows, and far above the
// largest drawing area glyph images would only waste memory.
constexpr int kMinPixelSize = 1;
constexpr int kMaxPixelSize = 4096;

struct WinMetrics {
    int ascent = 0;  // font units
    int descent = 0; // font units, positive
    bool valid = false;
};

// The ascent and descent Windows uses for a TrueType font: usWinAscent and usWinDescent of the
// OS/2 table.
WinMetrics ReadWinMetrics(const QRawFont &raw)
{
    WinMetrics m;
    const QByteArray os2 = raw.fontTable("OS/2");
    // The table must reach the two 16-bit fields read at offsets 74 and 76; a short or absent
    // table, or a zero sum, leaves valid false.
    if (os2.size() >= 78) {
        const auto *d = reinterpret_cast<const uchar *>(os2.constData());
        m.ascent = qFromBigEndian<quint16>(d + 74);
        m.descent = qFromBigEndian<quint16>(d + 76);
        m.valid = m.ascent + m.descent > 0;
    }
    return m;
}

QFont QtFontFor(const LogFont &lf, int pixelSize)
{
    QFont f(RasterFont::FamilyFor(lf.faceName));
    f.setPixelSize(pixelSize);
    // Weights from 600 up map to bold and anything lower to normal, so FW_BOLD (700) is bold and
    // 500 is normal.
    f.setWeight(lf.weight >= 600 ? QFont::Bold : QFont::Normal);
    f.setItalic(lf.italic);
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setStyleStrategy(QFont::NoFontMerging);
    return f;
}

} // namespace

QString RasterFont::FamilyFor(const QString &faceName)
{
    // Three common face names are mapped to substitute families, case-insensitively; any other
    // name is passed through unchanged.
    if (faceName.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Serif");
    if (faceName.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    if (faceName.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Mono");
    return faceName;
}

RasterFont::RasterFont(const LogFont &lf, int logPixelsY)
{
    long long px = 0;
    if (lf.height < 0) {
        px = -(long long)lf.height;
    } else if (lf.height == 0) {
        // MulDiv rounds the result: at 96 pixels per inch, 10 * 96 / 72 = 13.33 gives 13 pixels.
        px = MulDiv(10, logPixelsY, 72); // the default: 10 points
    } else {
        // A positive height asks for the cell height: scale the em by em / (ascent + descent).
        const QRawFont probe = QRawFont::fromFont(QtFontFor(lf, 100));
        const WinMetrics wm = ReadWinMetrics(probe);
        const long double cell = wm.valid ? (long double)(wm.ascent + wm.descent) / probe.unitsPerEm() : 1.0L;
        // With a cell ratio of 1.15, a height of 23 gives an em of 20 pixels.
        px = std::llround((long double)lf.height / cell);
    }
    // Negating in 64 bits keeps even the most negative int positive; every size is then clamped to
    // 1..4096.
    m_pixelSize = (int)std::clamp<long long>(px, kMinPixelSize, kMaxPixelSize);
    m_raw = QRawFont::fromFont(QtFontFor(lf, m_pixelSize));

    const WinMetrics wm = ReadWinMetrics(m_raw);
    if (wm.valid && m_raw.unitsPerEm() > 0) {
        const long double scale = (long double)m_pixelSize / m_raw.unitsPerEm();
        // Scaled to the pixel size and rounded, halves up: whole-pixel metrics.
        m_metrics.ascent = (int)std::floor(wm.ascent * scale + 0.5L);
        m_metrics.descent = (int)std::floor(wm.descent * scale + 0.5L);
    } else {
        m_metrics.ascent = qRound(m_raw.ascent());
        m_metrics.descent = qRound(m_raw.descent());
    }
    // The height is defined as the sum, so the rounded parts always add up to the cell height.
    m_metrics.height = m_metrics.ascent + m_metrics.descent;
}

QVector<quint32> RasterFont::Glyphs(const QString &s) const
{
    QVector<quint32> glyphs;
    glyphs.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        char32_t cp = c.unicode();
        // A valid surrogate pair becomes one code point and one glyph, and a lone surrogate yields
        // glyph 0, so the result can be shorter than s.
        if (c.isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(c, s.at(i + 1));
            ++i;
        } else if (c.isSurrogate()) {
            glyphs.push_back(0);
            continue;
        }
        // Characters in the basic plane go through the per-character cache; supplementary ones are
        // looked up directly every time.
        if (!QChar::requiresSurrogates(cp)) {
            glyphs.push_back(Glyph(char16_t(cp)));
            continue;
        }
        const QChar pair[2] = {QChar::highSurrogate(cp), QChar::lowSurrogate(cp)};
        quint32 g = 0;
        int n = 1;
        m_raw.glyphIndexesForChars(pair, 2, &g, &n);
        // Unless Qt returns exactly one glyph, 0 is used.
        glyphs.push_back(n == 1 ? g : 0);
    }
    return glyphs;
}

quint32 RasterFont::Glyph(char16_t ch) const
{
    if (QChar::isSurrogate(ch))
        return 0;
    const auto it = m_glyphOfChar.constFind(ch);
    if (it != m_glyphOfChar.constEnd())
        return *it;
    const QChar c(ch);
    quint32 g = 0;
    int n = 1;
    m_raw.glyphIndexesForChars(&c, 1, &g, &n);
    if (n != 1)
        g = 0;
    // Misses are cached too, as 0, so a missing character is looked up only once.
    m_glyphOfChar.insert(ch, g);
    return g;
}

int RasterFont::Advance(quint32 glyph) const
{
    const auto it = m_advances.constFind(glyph);
    if (it != m_advances.constEnd())
        return *it;
    const QVector<QPointF> adv = m_raw.advancesForGlyphIndexes(QVector<quint32>{glyph});
    // Advances are rounded to whole pixels and cached per glyph; TextWidth and TextOut both sum
    // these same values.
    const int a = adv.isEmpty() ? 0 : qRound(adv.first().x());
    m_advances.insert(glyph, a);
    return a;
}

bool RasterFont::InkBox(quint32 glyph, GlyphBox &box) const
{
    const auto it = m_ink.constFind(glyph);
    if (it != m_ink.constEnd()) {
        box = it->box;
        return it->has;
    }
    const QRectF r = m_raw.pathForGlyph(glyph).boundingRect();
    // An empty outline, such as a space, is cached as having no ink, and box is left untouched.
    if (r.isEmpty()) {
        m_ink.insert(glyph, Ink{false, GlyphBox{}});
        return false;
    }
    const int left = qRound(r.left());
    const int right = qRound(r.right());
    const int top = qRound(r.top());
    const int bottom = qRound(r.bottom());
    box.originX = left;
    // Qt's y grows downward, so negating the top edge gives its height above the base line.
    box.originY = -top;
    // Width and height are at least 1, even when rounding leaves ink thinner than a pixel.
    box.blackBoxX = std::max(1, right - left);
    box.blackBoxY = std::max(1, bottom - top);
    m_ink.insert(glyph, Ink{true, box});
    return true;
}

} // namespace qv
