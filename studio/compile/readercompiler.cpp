#include "studio/compile/readercompiler.h"

#include "book/bookfile.h"
#include "platform/core/errors.h"
#include "platform/core/workfolder.h"
#include "platform/resources/embeddedbookresource.h"
#include "platform/resources/programfile.h"
#include "platform/resources/resources.h"
#include "platform/core/bytestream.h"
#include "studio/studiotexts.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <algorithm>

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
    return QDir(workFolder(text::studio::tempFolderName)).filePath(name);
}

// The stream's bytes as a source for the book file's reader, which reads the heads of its
// records and moves past their contents without reading them.
class DeviceSource : public ByteSource {
public:
    explicit DeviceSource(QIODevice &device) : m_device(device), m_size(device.size()) {}
    qint64 position() const override { return m_pos; }
    qint64 remaining() const override { return m_size - m_pos; }
    void read(char *data, qint64 size) override
    {
        if (size > remaining() || !m_device.seek(m_pos) || m_device.read(data, size) != size)
            throw FileError::readBeyondEnd();
        m_pos += size;
    }
    void skip(qint64 size) override
    {
        if (size > remaining())
            throw FileError::readBeyondEnd();
        m_pos += size;
    }

private:
    QIODevice &m_device;
    qint64 m_size;
    qint64 m_pos = 0;
};

// The book goes into the reader's copy a part of this size at a time.
constexpr qint64 kCopyChunk = 1024 * 1024;

} // namespace

ReaderCompiler::ReaderCompiler(const QString &programDir)
    : m_readerProgram(QDir(programDir).filePath(text::compile::readerProgramFileName))
{
}

QString ReaderCompiler::temporaryBookFile() { return temporaryFile(text::compile::temporaryBookFileName); }

QString ReaderCompiler::temporaryReaderCopy() { return temporaryFile(text::compile::temporaryReaderCopyName); }

void ReaderCompiler::writeTemporaryBook(const BookData &book)
{
    writeNewFile(temporaryBookFile(), [&book](ByteSink &sink) { encodeBook(book, sink); });
}

void ReaderCompiler::prepareSaveDialog(FileDialogState &sd)
{
    sd.setDefaultExt(text::compile::compiledReaderExtension);
    sd.setFileName(text::compile::compiledReaderFileName);
    sd.setFilter(text::compile::compiledReaderFilter);
}

void ReaderCompiler::compileAndStart(const QString &target) const
{
    const ProgramFile reader = readProgramFile(m_readerProgram);
    QFile book(temporaryBookFile());
    if (!book.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        replaceProgramFile(target, reader.bytes, reader.mode);  // the copy is made all the same
        throw Error(
            text::compile::fileOpenErrorFormat.arg(QDir::toNativeSeparators(book.fileName()), book.errorString()));
    }
    ExportData(reader, target, kEmbeddedBookName, book);
    start(target);
}

void ReaderCompiler::ExportData(const ProgramFile &program, const QString &path, const QString &name, QIODevice &stream)
{
    // Each chapter's content a piece of its own: the reader checks what it shows, when it shows it.
    DeviceSource heads(stream);
    const QList<qint64> cuts = chapterContentCuts(heads);
    QByteArray buffer;
    writeProgramWithResource(program, path, {kEmbeddedBookType, name, kEmbeddedBookLanguage, stream.size(), cuts},
                             [&](qint64 offset, qint64 length) {
                                 buffer.resize(std::min(length, kCopyChunk));
                                 if (!stream.seek(offset) || stream.read(buffer.data(), buffer.size()) != buffer.size())
                                     throw FileError::readBeyondEnd();  // the file shrank under us
                                 return QByteArrayView(buffer);
                             });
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
