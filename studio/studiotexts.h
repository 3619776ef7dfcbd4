#pragma once
// The studio's fixed captions, messages and file names, as the user sees them.

#include <QString>

namespace qv::text {

inline const QString programName = QStringLiteral("Quirevane");
inline const QString newChapterTitle = QStringLiteral("Новый раздел");
inline const QString newBookChapterTitle = QStringLiteral("Новий розділ");
inline const QString saveChangesQuestion = QStringLiteral("Файл был изменен. Сохранить изменения?");
inline const QString contentsHeading = QStringLiteral("Содержание");
inline const QString applicationMenuCaption = QStringLiteral("Файл");

inline const QString bookExtension = QStringLiteral("qvb");
inline const QString bookFilter = QStringLiteral("Quirevane Format Files (*.qvb)|*.qvb");
inline const QString bookDefaultFileName = QStringLiteral("default");
inline const QString readmeFileName = QStringLiteral("readme.rvf");
inline const QString tempFolderName = QStringLiteral("QVMS");


} // namespace qv::text
