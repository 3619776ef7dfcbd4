#pragma once
// PDF: pages painted onto a PDF writer by whoever lays them out, saved as one file.

#include "platform/core/sheetplace.h"

#include <QList>
#include <QString>
#include <functional>

class QPagedPaintDevice;

namespace qv {

// `paint` paints every page on the device it is given (setting each page's layout itself);
// `title` becomes the file's document title. Links painted with pdfJumpAddress(k) jump to
// `jumps`[k]. Throws Error when the file cannot be written.
void savePdf(const QString &fileName, const QString &title, const std::function<void(QPagedPaintDevice &)> &paint,
             const QList<SheetPlace> &jumps = {});

} // namespace qv
