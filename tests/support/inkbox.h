#pragma once
// Where a picture in a 32-bit format has ink: the bounding box of the pixels that are not white.

#include <QImage>
#include <QRect>

namespace qv::test {

inline QRect inkBox(const QImage &image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xFFFFFF) != 0xFFFFFF)
                ink |= QRect(x, y, 1, 1);
    }
    return ink;
}

inline bool allWhite(const QImage &image) { return inkBox(image).isEmpty(); }

} // namespace qv::test
