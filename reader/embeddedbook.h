#pragma once
// The book a compiled reader carries: resource RT_RCDATA "qvm_info" of its own program file,
// found through the program file's resource block (layout and checks in
// platform/resources/resourceblock.h). It is read straight from the program's bytes, so a
// compiled reader shows its book wherever it is copied and whatever the temporary folder holds.

#include "platform/resources/bytesource.h"
#include "platform/resources/embeddedbookresource.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace qv {

// The reader's own program file.
inline const QString kOwnProgramFile = QStringLiteral("/proc/self/exe");

// The embedded book of a program file, read in place: its bytes are valid while this object
// lives. None when the file carries no book or its resource block does not check out.
class EmbeddedBook {
public:
    explicit EmbeddedBook(const QString &programPath);
    const std::optional<QByteArray> &bytes() const { return m_bytes; }

private:
    FileByteSource m_program;
    std::optional<QByteArray> m_bytes;
};

// "1.txt" in the studio's temporary folder QVMS, where the reader leaves a copy of its book.
QString extractedBookFilePath();

// Leaves the copy, only when the folder exists (the reader never creates it). Failures are
// dropped: the copy is for the author's convenience; the reader does not read it back.
void saveExtractedBookFile(const QByteArray &book);

} // namespace qv
