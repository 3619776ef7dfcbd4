#pragma once
// The embedded book opened on a thread of its own while the window is being built: for a large
// book, reading the heads of its records and making a tree node for each takes about as long as
// building the window, and the two need nothing of each other until the tree is filled.

#include "book/bookfile.h"
#include "reader/embeddedbook.h"

#include <QList>
#include <future>
#include <memory>
#include <optional>

class QTreeWidgetItem;

namespace qv {

// What the opening found: the book (absent from a program file without one), its texts and
// chapter heads (none when a piece read for them was damaged), and the tree's top-level nodes
// with their children, built apart from any tree, one per chapter kept.
struct OpenedBook {
    OpenedBook() = default;
    OpenedBook(OpenedBook &&) = default;
    OpenedBook &operator=(OpenedBook &&) = default;
    ~OpenedBook();  // deletes nodes never handed to a tree

    // The top-level nodes, for a tree that takes them over.
    QList<QTreeWidgetItem *> takeNodes();

    std::unique_ptr<EmbeddedBook> book;
    std::optional<ReaderBook> texts;
    int nodeCount = 0;

private:
    friend OpenedBook openBook(const QString &programPath);
    QList<QTreeWidgetItem *> m_topLevel;
};

// Reads the book in the program file and builds its nodes (each carries its record's number as
// its data); throws what the reading throws.
OpenedBook openBook(const QString &programPath);

// openBook() on a thread of its own, started at once.
class BookOpening {
public:
    explicit BookOpening(const QString &programPath);
    // Waits for an opening under way.
    ~BookOpening();

    // Waits for the opening and gives what it found, once; throws what it threw.
    OpenedBook take();

private:
    std::future<OpenedBook> m_result;
};

} // namespace qv
