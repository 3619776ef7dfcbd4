#pragma once
// Compiling a book into a reader: the reader program file that ships beside the studio is
// copied to the target, the temporary book file is stored in the copy as its embedded book, and
// the copy is started. The compile command chooses the target in the save dialog; the
// open-in-reader command always uses the temporary reader copy.
//
// Nothing is written into, or started from, a file that was at the target before: when the
// reader program file is missing or the target cannot be written, the error is raised before
// anything else.

#include "platform/resources/programfile.h"
#include "platform/ui/filedialogstate.h"

#include <QString>
#include <functional>

class QIODevice;

namespace qv {

struct BookData;

namespace text::compile {
inline const QString readerProgramFileName = QStringLiteral("quirelume");
inline const QString temporaryBookFileName = QStringLiteral("tcomp.qvm");
// Linux programs carry no extension, so the temporary copy is "QVMR".
inline const QString temporaryReaderCopyName = QStringLiteral("QVMR");
inline const QString compiledReaderExtension = QStringLiteral("exe");
inline const QString compiledReaderFileName = QStringLiteral("default");
inline const QString compiledReaderFilter = QStringLiteral("Исполняемые файлы (*.exe)|*.exe");
inline const QString fileOpenErrorFormat = QStringLiteral("Cannot open file \"%1\". %2");
} // namespace text::compile

class ReaderCompiler {
public:
    // `programDir`: the folder of the running studio, where the reader program file ships.
    explicit ReaderCompiler(const QString &programDir);

    // In the studio's temporary folder QVMS, made (again) and checked to be the user's own
    // (platform/core/workfolder.h): the book as written for embedding, and the fixed target of
    // the open-in-reader command. Throw WorkFolderError naming the folder.
    static QString temporaryBookFile();
    static QString temporaryReaderCopy();
    // Writes the book to the temporary book file, created new: an entry someone left there
    // is replaced, never written through.
    static void writeTemporaryBook(const BookData &book);

    // The compile command's settings on the shared save dialog; they stay after the command.
    static void prepareSaveDialog(FileDialogState &sd);

    // Writes the reader program file to `target` with the temporary book file stored in it, and
    // starts it. Raises the system's error when the reader program file cannot be read or the
    // target written, and the file-open error when the temporary book file cannot be read (the
    // target is then the plain reader program); nothing is started then. The book goes from its
    // file into the target a part at a time, never whole in memory, and the target is replaced
    // only once every byte was written.
    void compileAndStart(const QString &target) const;

    // Writes the program file at `path` as `program` with the whole content of `stream` stored
    // in it as resource RT_RCDATA `name`, language 0; a book file is cut into its chapters'
    // contents, each checked on its own.
    static void ExportData(const ProgramFile &program, const QString &path, const QString &name, QIODevice &stream);

    // While an object of this class lives, compiled readers are handed to `start` instead of
    // being started (tests watch what would run).
    class StartOverride {
    public:
        using Start = std::function<void(const QString &program)>;
        explicit StartOverride(Start start);
        ~StartOverride();
        StartOverride(const StartOverride &) = delete;
        StartOverride &operator=(const StartOverride &) = delete;

    private:
        Start m_previous;
    };

private:
    static void start(const QString &program);

    QString m_readerProgram;
};

} // namespace qv
