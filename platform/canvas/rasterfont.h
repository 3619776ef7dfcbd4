#pragma once
// One selected font of ImageCanvas: a Qt raw font at the pixel size a font height asks for
// (cell or character height), with whole-pixel metrics. "Times New Roman" is drawn with Liberation Serif,
// whose advance widths and vertical metrics are the same.

#include "platform/canvas/canvas.h"

#include <QHash>
#include <QRawFont>
#include <QVector>

namespace qv {

class RasterFont {
public:
    RasterFont(const LogFont &font, int logPixelsY);

    const TextMetrics &Metrics() const { return m_metrics; }
    int PixelSize() const { return m_pixelSize; }

    // Glyph indexes of the string, one per code point; 0 for a character the font lacks.
    QVector<quint32> Glyphs(const QString &s) const;
    quint32 Glyph(char16_t ch) const;
    int Advance(quint32 glyph) const;
    // Ink box of the glyph's outline with its edges on whole pixels (the hinted outline's box);
    // false when the glyph has no ink.
    bool InkBox(quint32 glyph, GlyphBox &box) const;

    const QRawFont &Raw() const { return m_raw; }

    // The family that stands in for a face name.
    static QString FamilyFor(const QString &faceName);

private:
    QRawFont m_raw;
    int m_pixelSize = 0;
    TextMetrics m_metrics;
    mutable QHash<quint32, int> m_advances;
    mutable QHash<char16_t, quint32> m_glyphOfChar;
    struct Ink {
        bool has;
        GlyphBox box;
    };
    mutable QHash<quint32, Ink> m_ink;
};

} // namespace qv
