#pragma once
// The one-chapter export: the chapter the editor shows saved as a document of the type chosen
// in the save dialog (content stream, DOCX, RTF, text, HTML with a style sheet, simpler HTML).
// A save that fails, or a type outside the list, is reported with one fixed message; the file is
// not opened afterwards.

#include <QString>
#include <optional>

class QWidget;

namespace qv {

class FileDialogState;
class PageEditor;

namespace text::exports {
inline const QString chapterExportTitle = QStringLiteral("Save & Export");
inline const QString chapterExportFilter = QStringLiteral(
    "Файлы формата RichView (*.rvf)|*.rvf|Документы Microsoft Word (*.docx)|*.docx|Файлы RTF (*.rtf)|*.rtf|"
    "Текстовые файлы (*.txt)|*.txt|HTML (*.htm;*.html)|*.htm;*.html|HTML (*.htm;*.html)|*.htm;*.html");
inline const QString chapterExportExtension = QStringLiteral("rvf");
inline const QString savingFailed = QStringLiteral("Error during saving");
inline const QString savingFailedCaption = QStringLiteral("Error");
} // namespace text::exports

// Line width of the chapter's text export: horizontal lines become this many hyphens.
inline constexpr int kChapterTextLineWidth = 80;

enum class ChapterFormat { ContentStream, Docx, Rtf, Text, StyledHtml, SimpleHtml };

// The format the entry `filterIndex` (1 to 6) of chapterExportFilter stands for; none for another.
std::optional<ChapterFormat> chapterFormatOfFilter(int filterIndex);

// Saves the editor's chapter in `format`, with `title` as an HTML page's title. False when the
// file could not be written.
bool saveChapter(const PageEditor &editor, ChapterFormat format, const QString &fileName, const QString &title);

// The export command: saves the editor's chapter where the shared save dialog `sd`, shown over
// `parent`, says, with `title` (the selected chapter's) as an HTML page's title.
void exportChapter(const PageEditor &editor, const QString &title, FileDialogState &sd, QWidget *parent);

} // namespace qv
