/*
 * Each edit first brings the selection within the text, then splices new text over it with
 * replaced, and returns the caret as an offset into the new text; the three edits differ only in
 * what is spliced and where the caret lands.
 */
#include "formula/window/tokeninsertion.h"

#include <algorithm>

namespace qv {

namespace {

// The selection brought within the text, so a stale selection cannot cut outside it.
TextSelection bounded(const TextSelection &at)
{
    TextSelection s = at;
    // Start is clamped first so that length can be limited to what follows it; a text of 5
    // characters with start 7 and length 3 gives start 5, length 0.
    s.start = std::clamp(s.start, 0, int(s.text.size()));
    s.length = std::clamp(s.length, 0, int(s.text.size()) - s.start);
    return s;
}

QString replaced(const TextSelection &s, const QString &by)
{
    return s.text.left(s.start) + by + s.text.mid(s.start + s.length);
}

} // namespace

TextEdit insertToken(const TextSelection &at, const QString &token)
{
    const TextSelection s = bounded(at);
    return {replaced(s, token), s.start + int(token.size())};
}

TextEdit wrapInPair(const TextSelection &at, const QString &pair)
{
    const TextSelection s = bounded(at);
    const QString opening = pair.left(1);
    const QString closing = pair.mid(1);
    return {replaced(s, opening + s.text.mid(s.start, s.length) + closing), s.start + int(opening.size()) + s.length};
}

TextEdit insertTemplate(const TextSelection &at, const QString &functionTemplate)
{
    const TextSelection s = bounded(at);
    return {replaced(s, functionTemplate), s.start + int(functionTemplate.size())};
}

} // namespace qv
