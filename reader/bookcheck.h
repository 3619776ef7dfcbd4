#pragma once
// The whole embedded book checked, piece by piece, on a thread of its own once the window is
// up, and its copy left as "1.txt" in the studio's temporary folder QVMS when the folder is
// there and the user's own (the reader never creates it). The copy is for the author's
// convenience and the reader never reads it back; it is created new, and taken away again when
// the book turns out damaged or the reader ends before the check did, so only a whole, checked
// book is left.
//
// The book is read from the program file with plain reads into one reused buffer, not through
// the window's mapping of it: the pages read stay out of the reader's memory.

#include "platform/resources/resourceblock.h"

#include <QObject>
#include <QString>
#include <atomic>
#include <optional>
#include <thread>

namespace qv {

// "1.txt" in the studio's temporary folder QVMS.
QString extractedBookFilePath();

class BookCheck : public QObject {
    Q_OBJECT
public:
    BookCheck(const QString &programPath, const PlacedResource &book, QObject *parent = nullptr);
    // Stops a check under way (no copy is left) and waits for its thread.
    ~BookCheck() override;

    void start();
    // Whether every piece checked out, once the check has ended and said so.
    std::optional<bool> result() const { return m_result; }

signals:
    // On the object's own thread, when the check has ended: whether every piece checked out.
    void finished(bool intact);

private:
    void run();

    QString m_programPath;
    PlacedResource m_book;
    std::optional<bool> m_result;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
};

} // namespace qv
