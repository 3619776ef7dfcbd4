#pragma once
// The book a compiled reader carries: resource RT_RCDATA "qvm_info" of its own program file,
// found through the program file's resource block (layout and checks in
// platform/resources/resourceblock.h). It is read where it lies in the program file, so a
// compiled reader shows its book wherever it is copied and whatever the temporary folder holds,
// and only what is shown is read: the records' heads for the tree, then each chapter's content
// when that chapter is shown, every piece checked before it is used.

#include "book/bookfile.h"
#include "platform/resources/bytesource.h"
#include "platform/resources/checkedresource.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace qv {

// The reader's own program file.
inline const QString kOwnProgramFile = QStringLiteral("/proc/self/exe");

class EmbeddedBook {
public:
    explicit EmbeddedBook(const QString &programPath);
    EmbeddedBook(const EmbeddedBook &) = delete;
    EmbeddedBook &operator=(const EmbeddedBook &) = delete;

    // Whether the program file carries a book (its block's directory checked out).
    bool present() const { return m_book.has_value(); }
    // Where the book lies in the program file; only when present().
    const PlacedResource &placed() const { return m_book->placed(); }

    // The book's texts and its chapters' heads; nullopt when there is no book or a piece read
    // for them is damaged.
    std::optional<ReaderBook> read();
    // The content of a chapter that read() placed, checked; nullopt when it is damaged.
    std::optional<QByteArray> content(qint64 offset, qint64 size);
    // Whether a piece read so far failed its check: the book is then refused as a whole.
    bool damaged() const { return m_book && m_book->damaged(); }

private:
    FileByteSource m_program;
    std::optional<CheckedResource> m_book;
};

} // namespace qv
