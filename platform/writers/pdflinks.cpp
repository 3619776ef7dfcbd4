#include "platform/writers/pdflinks.h"

#include <QRegularExpression>
#include <QUrl>
#include <optional>

namespace qv {

namespace {

// A stand-in is "#<jump>" and blanks up to this length: room for the jump that replaces it.
constexpr int kJumpAddressLength = 48;
const QByteArray kWebLinkStart = "/A <<\n/Type /Action\n/S /URI\n/URI (";
const QByteArray kWebLinkEnd = ")\n>>";

// What may stand in an address as it is besides letters and digits: its delimiters.
const QByteArray kKeptInAddresses = "!#$&'*+,/:;=?@[]~";

// The file's sheets, in order, as the object numbers of their pages. QPdfWriter writes the page
// tree last, as one list.
QList<int> sheetObjects(const QByteArray &pdf)
{
    QList<int> objects;
    const qsizetype tree = pdf.lastIndexOf("/Type /Pages");
    const qsizetype open = tree < 0 ? -1 : pdf.indexOf('[', pdf.indexOf("/Kids", tree));
    const qsizetype close = open < 0 ? -1 : pdf.indexOf(']', open);
    if (close < 0)
        return objects;
    const QList<QByteArray> words = pdf.mid(open + 1, close - open - 1).simplified().split(' ');
    for (qsizetype k = 0; k + 2 < words.size(); k += 3)  // "<object> 0 R"
        objects.append(words[k].toInt());
    return objects;
}

// Where the object starts, from the cross-reference table: one section of 20-byte entries from
// object 0 on; -1 when the file has no such table.
qsizetype objectOffset(const QByteArray &pdf, int object)
{
    const qsizetype mark = pdf.lastIndexOf("startxref");
    bool ok = false;
    const qsizetype table = mark < 0 ? -1 : pdf.mid(mark + 9, 24).simplified().split(' ').value(0).toLongLong(&ok);
    if (!ok || !pdf.mid(table).startsWith("xref"))
        return -1;
    const qsizetype section = pdf.indexOf('\n', table) + 1;
    const qsizetype entries = pdf.indexOf('\n', section) + 1;
    const qsizetype offset = pdf.mid(entries + 20 * qsizetype(object), 10).toLongLong(&ok);
    return ok ? offset : -1;
}

// The top edge of the page object's sheet, in the file's upward coordinates.
std::optional<double> sheetTop(const QByteArray &pdf, int object)
{
    const qsizetype start = objectOffset(pdf, object);
    const qsizetype end = start < 0 ? -1 : pdf.indexOf("endobj", start);
    const qsizetype box = end < 0 ? -1 : pdf.indexOf("/MediaBox [", start);
    if (box < 0 || box > end)
        return std::nullopt;
    const qsizetype from = box + 11;
    const QList<QByteArray> corners = pdf.mid(from, pdf.indexOf(']', from) - from).simplified().split(' ');
    bool ok = false;
    const double top = corners.value(3).toDouble(&ok);
    return ok ? std::optional(top) : std::nullopt;
}

// The link's action: a jump to the place; empty when the file has no such sheet.
QByteArray jumpAction(const QByteArray &pdf, const QList<int> &sheets, const SheetPlace &place)
{
    if (place.sheet < 0 || place.sheet >= sheets.size())
        return QByteArray();
    const int page = sheets[place.sheet];
    const std::optional<double> top = sheetTop(pdf, page);
    if (!top)
        return QByteArray();
    return "/A << /S /GoTo /D [" + QByteArray::number(page) + " 0 R /XYZ " + QByteArray::number(place.point.x(), 'f', 2)
           + ' ' + QByteArray::number(*top - place.point.y(), 'f', 2) + " null] >>";
}

} // namespace

QString pdfWebAddress(const QString &href)
{
    // Every percent sign gets escaped; one that begins an escape made already is put back.
    static const QRegularExpression escapedEscape(QStringLiteral("%25([0-9A-Fa-f]{2})"));
    return QString::fromLatin1(QUrl::toPercentEncoding(href, kKeptInAddresses)).replace(escapedEscape, QStringLiteral("%\\1"));
}

QString pdfJumpAddress(int jump)
{
    return (QLatin1Char('#') + QString::number(jump)).leftJustified(kJumpAddressLength, QLatin1Char(' '));
}

void resolvePdfJumps(QByteArray &pdf, const QList<SheetPlace> &places)
{
    const QList<int> sheets = sheetObjects(pdf);
    const QByteArray jumpStart = kWebLinkStart + '#';
    for (qsizetype at = pdf.indexOf(jumpStart); at >= 0; at = pdf.indexOf(jumpStart, at + 1)) {
        const qsizetype end = pdf.indexOf(kWebLinkEnd, at);
        if (end < 0)
            break;
        const qsizetype length = end + kWebLinkEnd.size() - at;
        bool ok = false;
        const int jump = pdf.mid(at + jumpStart.size(), end - at - jumpStart.size()).trimmed().toInt(&ok);
        const QByteArray action = ok && jump >= 0 && jump < places.size() ? jumpAction(pdf, sheets, places[jump])
                                                                          : QByteArray();
        if (!action.isEmpty() && action.size() <= length)  // a place far off its sheet would not fit
            pdf.replace(at, length, action.leftJustified(length, ' '));
    }
}

} // namespace qv
