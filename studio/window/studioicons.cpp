/*
 * Draws icons for the studio's commands with the shared icon helpers. A table pairs command names
 * with drawing functions, and studioIcon passes it to drawnIcon with the name. The helpers draw
 * shared parts once: printer serves both print commands, and selection and newChapter serve the
 * three commands that move selected text.
 */
#include "studio/window/studioicons.h"

#include "platform/editing/icondrawing.h"

namespace qv {

namespace {

using namespace editing::icon;

void printer(QPainter &p)
{
    page(p, QRect(9, 3, 14, 10));
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(205, 210, 220));
    p.drawRoundedRect(QRectF(3, 12, 26, 11), 2, 2);
    page(p, QRect(8, 19, 16, 10));
    p.fillRect(QRect(24, 15, 3, 2), kMark);
}

// The selected text (a marked line) and where it goes.
void selection(QPainter &p)
{
    p.fillRect(QRect(2, 3, 17, 7), kMark.lighter(160));
    lines(p, {{0, 5}}, 5);
}

// A chapter of the tree: a sheet with a plus, indented when it goes one level down.
void newChapter(QPainter &p, int indent)
{
    // Only the sheet moves by the indent; the plus sign always sits at (24, 24).
    page(p, QRect(7 + indent, 13, 15, 17));
    sign(p, true, QPoint(24, 24));
}

// Names not in this table come back from studioIcon as a null icon, per its header.
const NamedDrawing kIcons[] = {
    {"rvActionOLE", [](QPainter &p) { glyph(p, QStringLiteral("√x"), {.italic = true, .pixelSize = 20}); }},
    {"rvActionPrint1", printer},
    {"rvActionPrintRazdel", printer},
    {"rvActionToName",
     [](QPainter &p) {
         selection(p);
         glyph(p, QStringLiteral("T"), {.bold = true, .pixelSize = 18}, QRect(8, 12, 22, 20));
     }},
    {"rvActionToNewRazdel",
     [](QPainter &p) {
         selection(p);
         newChapter(p, 0);
     }},
    {"rvActionToNewPodrazdel",
     [](QPainter &p) {
         selection(p);
         // An elbow from under the marked line to the right, showing that the new chapter goes one
         // level down; the sheet is shifted 4 to match.
         p.setPen(QPen(kGrid, 1.5));
         p.drawLine(QPoint(4, 12), QPoint(4, 20));
         p.drawLine(QPoint(4, 20), QPoint(10, 20));
         newChapter(p, 4);
     }},
    {"rvActionMail",
     [](QPainter &p) {
         page(p, QRect(3, 7, 26, 18));
         // Two lines from the top corners meeting at (16, 17) draw the envelope's flap.
         p.drawLine(QPoint(3, 7), QPoint(16, 17));
         p.drawLine(QPoint(16, 17), QPoint(29, 7));
     }},
    {"rvActionWeb",
     [](QPainter &p) {
         p.setPen(QPen(kMark, 2));
         p.setBrush(Qt::NoBrush);
         p.drawEllipse(QPoint(16, 16), 12, 12);
         // The narrow ellipse is a meridian; with the two straight lines it marks the globe.
         p.drawEllipse(QRect(10, 4, 12, 24));
         p.drawLine(QPoint(4, 16), QPoint(28, 16));
         p.drawLine(QPoint(16, 4), QPoint(16, 28));
     }},
};

} // namespace

QIcon studioIcon(const QString &name) { return drawnIcon(kIcons, name); }

} // namespace qv
