#include "studio/compile/readercompiler.h"

#include "book/bookfile.h"
#include "platform/core/errors.h"
#include "platform/core/workfolder.h"
#include "platform/resources/embeddedbookresource.h"
#include "platform/resources/programfile.h"
#include "platform/resources/resources.h"
#include "studio/studiotexts.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace qv {

namespace {

ReaderCompiler::StartOverride::Start &startOverride()
{
    static ReaderCompiler::StartOverride::Start start;
    return start;
}

// Made again when it was deleted while the studio runs; refused when it is not the user's own.
QString temporaryFile(const QString &name)
{
    return QDir(workFolder(text::tempFolderName)).filePath(name);
}

} // namespace

ReaderCompiler::ReaderCompiler(const QString &programDir)
    : m_readerProgram(QDir(programDir).filePath(text::readerProgramFileName))
{
}

QString ReaderCompiler::temporaryBookFile() { return temporaryFile(text::temporaryBookFileName); }

QString ReaderCompiler::temporaryReaderCopy() { return temporaryFile(text::temporaryReaderCopyName); }

void ReaderCompiler::writeTemporaryBook(const BookData &book)
{
    writeNewFile(temporaryBookFile(), encodeBook(book));
}

void ReaderCompiler::prepareSaveDialog(FileDialogState &sd)
{
    sd.setDefaultExt(text::compiledReaderExtension);
    sd.setFileName(text::compiledReaderFileName);
    sd.setFilter(text::compiledReaderFilter);
}

void ReaderCompiler::compileAndStart(const QString &target) const
{
    copyProgramFile(m_readerProgram, target);
    QFile book(temporaryBookFile());
    if (!book.open(QIODevice::ReadOnly))
        throw Error(text::fileOpenErrorFormat.arg(QDir::toNativeSeparators(book.fileName()), book.errorString()));
    ExportData(target, kEmbeddedBookName, book);
    start(target);
}

void ReaderCompiler::ExportData(const QString &path, const QString &name, QIODevice &stream)
{
    if (!stream.seek(0))
        throw FileError::readBeyondEnd();
    const QByteArray data = stream.readAll();
    if (data.size() != stream.size())
        throw FileError::readBeyondEnd();
    // Each chapter's content a piece of its own: the reader checks what it shows, when it shows it.
    updateResource(path, kEmbeddedBookType, name, kEmbeddedBookLanguage, data, chapterContentCuts(data));
}

void ReaderCompiler::start(const QString &program)
{
    if (startOverride())
        startOverride()(program);
    else
        QProcess::startDetached(program, {});  // not waited for; a failure is not reported
}

ReaderCompiler::StartOverride::StartOverride(Start start) : m_previous(std::move(startOverride()))
{
    startOverride() = std::move(start);
}

ReaderCompiler::StartOverride::~StartOverride() { startOverride() = std::move(m_previous); }

} // namespace qv
