#pragma once
// The studio's fixed captions, messages and file names, as the user sees them.

#include <QString>

namespace qv::text::studio {

inline const QString programName = QStringLiteral("Quirevane");
inline const QString newBookChapterTitle = QStringLiteral("Новий розділ");
inline const QString saveChangesQuestion = QStringLiteral("Файл был изменен. Сохранить изменения?");
// Another studio, or another program, saved the book's file after we opened or saved it.
inline const QString bookFileChangedQuestion = QStringLiteral(
    "Файл «%1» был изменён на диске после того, как книга была открыта или сохранена, "
    "возможно, другой программой. Записать книгу поверх него? Изменения, сделанные в файле, будут потеряны.");
inline const QString contentsHeading = QStringLiteral("Содержание");
inline const QString applicationMenuCaption = QStringLiteral("Файл");

inline const QString bookExtension = QStringLiteral("qvb");
inline const QString bookFilter = QStringLiteral("Quirevane Format Files (*.qvb)|*.qvb");
inline const QString bookDefaultFileName = QStringLiteral("default");
inline const QString readmeFileName = QStringLiteral("readme.rvf");
inline const QString tempFolderName = QStringLiteral("QVMS");



} // namespace qv::text::studio
