#pragma once
// Typed values of format properties and document properties in the content stream. Each value
// is one record whose tag says its kind (table in contentreader.h); a value of a kind the reader
// does not know is skipped by its length.

#include "platform/content/recordstream.h"

#include <QVariant>

namespace qv::content {

// Writes `value` as one value record, with `key` at the start of its payload when given.
// Returns false, writing nothing, when the stream has no kind for the value's type (gradient and
// texture brushes, custom dash pens, tab positions and other types no editor command sets).
bool writeValue(RecordWriter &w, const QVariant &value, const qint32 *key = nullptr);

// Reads the rest of the payload of a value record of kind `kind` (the key, if any, already read).
// An unknown kind or a damaged value (a style beyond Qt's, a list nested in a list) gives an
// invalid QVariant and marks the record short. Whether a value suits a format is the format
// reader's question.
QVariant readValue(RecordReader &r, quint16 kind, bool inList = false);

} // namespace qv::content
