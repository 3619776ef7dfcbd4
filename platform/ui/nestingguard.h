#pragma once
// Keeps every edit within what a chapter's content stream holds of nested tables and frames
// (nestingload.h): content that would go beyond it is refused before anything changes, where
// otherwise the next chapter switch or save would cut it without a word.

#include "platform/content/nestingload.h"

#include <QString>

class QTextCursor;
class QTextDocument;

namespace qv {

inline const QString kNestingRefused = QStringLiteral(
    "Вставка отменена: таблицы в главе оказались бы вложены глубже %1 уровней или стали бы "
    "слишком велики, и глава не сохранилась бы целиком");

// Throws qv::Error (kNestingRefused) when `added`, already placed, would take the document
// beyond the allowance.
void ensureNestingFits(const QTextDocument &doc, const content::NestingLoad &added);
// The same for `piece` going in at the cursor, as deep as the cursor stands.
void ensureNestingFitsAt(const QTextCursor &at, const content::NestingLoad &piece);

} // namespace qv
