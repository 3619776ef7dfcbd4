/*
 * Checks an insertion's nesting load against the content stream's limit and throws before any
 * change when the sum would not fit.
 */
#include "platform/ui/nestingguard.h"

#include "platform/content/contentrecords.h"
#include "platform/core/errors.h"

#include <QTextCursor>

namespace qv {

void ensureNestingFits(const QTextDocument &doc, const content::NestingLoad &added)
{
    if (!(content::nestingLoad(doc) + added).fitsContentStream())
        throw Error(kNestingRefused.arg(content::kMaxDepth));
}

void ensureNestingFitsAt(const QTextCursor &at, const content::NestingLoad &piece)
{
    // A cursor with no document has nothing to check.
    if (const QTextDocument *doc = at.document())
        ensureNestingFits(*doc, piece.placedAt(content::framesAround(at)));
}

} // namespace qv
