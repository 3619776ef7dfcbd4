/*
 * Collects named entries and, in finish(), writes them through libzip into an archive whose output
 * is an in-memory buffer source, then reads that source back as bytes. Each entry's source points
 * into m_entries rather than holding a copy. Each libzip failure becomes a thrown Error, and the
 * archive is discarded if it was opened.
 */
#include "platform/writers/zipbuilder.h"

#include "platform/core/errors.h"

#include <memory>
#include <zip.h>

namespace qv {

namespace {

// libzip's message for a failure; `error` stays its owner's.
Error zipFailure(zip_error_t *error)
{
    return Error(QString::fromUtf8(zip_error_strerror(error)));
}

struct SourceCloser {
    void operator()(zip_source_t *source) const { zip_source_free(source); }
};

// The archive's failure; the archive is given up.
Error discard(zip_t *archive)
{
    Error failure(QString::fromUtf8(zip_strerror(archive)));
    zip_discard(archive);
    return failure;
}

} // namespace

void ZipBuilder::add(const QString &name, const QByteArray &bytes)
{
    m_entries.append({name, bytes});
}

QByteArray ZipBuilder::finish() const
{
    zip_error_t error;
    zip_error_init(&error);
    // An empty, growable buffer source, opened with ZIP_TRUNCATE, receives the archive.
    std::unique_ptr<zip_source_t, SourceCloser> target(zip_source_buffer_create(nullptr, 0, 0, &error));
    zip_t *archive = target ? zip_open_from_source(target.get(), ZIP_TRUNCATE, &error) : nullptr;
    if (!archive) {
        const Error failure = zipFailure(&error);
        zip_error_fini(&error);
        throw failure;
    }
    zip_source_keep(target.get());  // the archive drops its reference on close; ours stays
    for (const Entry &entry : m_entries) {
        // The bytes live in m_entries until zip_close has read them.
        zip_source_t *source = zip_source_buffer(archive, entry.bytes.constData(), zip_uint64_t(entry.bytes.size()), 0);
        if (!source)
            throw discard(archive);
        if (zip_file_add(archive, entry.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            // A source that zip_file_add refused is still ours to free; one it accepted belongs to
            // the archive.
            zip_source_free(source);
            throw discard(archive);
        }
    }
    // When zip_close fails the archive stays open, so discard() releases it.
    if (zip_close(archive) < 0)
        throw discard(archive);

    zip_stat_t stat;
    zip_stat_init(&stat);
    // The target now holds the finished archive, and its size tells how much to read.
    if (zip_source_stat(target.get(), &stat) < 0 || zip_source_open(target.get()) < 0)
        throw zipFailure(zip_source_error(target.get()));
    QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
    const zip_int64_t read = zip_source_read(target.get(), bytes.data(), stat.size);
    zip_source_close(target.get());
    // A short read is treated as a failure rather than returned as a truncated archive.
    if (read != zip_int64_t(stat.size))
        throw zipFailure(zip_source_error(target.get()));
    return bytes;
}

} // namespace qv
