#include "platform/writers/rtftext.h"

#include "platform/core/ansicodepage.h"

namespace qv::writers {

QByteArray rtfText(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t code = ch.unicode();
        if (code == u'\\' || code == u'{' || code == u'}') {
            out += '\\';
            out += char(code);
        } else if (code == u'\t') {
            // The trailing space ends the control word, so the text that follows is not read as
            // part of it.
            out += "\\tab ";
        } else if (code == QChar::LineSeparator || code == u'\n') {
            out += "\\line ";
        } else if (code >= 0x20 && code < 0x80) {
            out += char(code);
        } else if (code >= 0x80) {
            // \uN takes a signed 16-bit number; each half of a surrogate pair goes on its own.
            out += "\\u" + QByteArray::number(qint16(code));
            const QByteArray ansi = ch.isSurrogate() ? QByteArray("?") : toAnsi(QString(ch));
            if (ansi == "?" || ansi.isEmpty())
                out += '?';
            else
                out += "\\'" + ansi.toHex();
        }
    }
    return out;
}

} // namespace qv::writers
