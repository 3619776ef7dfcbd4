#pragma once
// The book header: the book settings as a JSON object in the book file. Writing always gives the
// 17 settings in their fixed order, then an empty "arayInfoFormuls" array; reading takes members
// in the order of the text, so a key met twice keeps its last value.

#include "book/bookfile.h"

namespace qv {

// The studio's reading: settings whose keys the header lacks keep their values in `previous`.
// Throws CorruptBookError (syntax, not an object, "arayInfoFormuls" missing or not an array) or
// ConvertError (a numeric or boolean setting that is not an integer).
BookSettings settingsFromHeader(const QString &headerText, const BookSettings &previous);

// The reader's reading: only the five book texts, none required. Throws CorruptBookError when
// the text is not a JSON object; `book` is then untouched.
void readerTextsFromHeader(const QString &headerText, ReaderBook &book);

} // namespace qv
