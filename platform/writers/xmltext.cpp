/*
 * Copies the text one character at a time. It keeps valid surrogate pairs together and drops lone
 * surrogates, U+FFFE, U+FFFF, and control characters other than tab, LF and CR.
 */
#include "platform/writers/xmltext.h"

namespace qv::writers {

QString xmlText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += ch;
            out += text[++i];
        } else if (ch.isSurrogate() || ch.unicode() == 0xFFFE || ch.unicode() == 0xFFFF) {
            continue;
        } else if (ch.unicode() >= 0x20 || ch == u'\t' || ch == u'\n' || ch == u'\r') {
            out += ch;
        }
    }
    return out;
}

} // namespace qv::writers
