// The chapter tree's item model over a long book, asked as a tree view asks it:
//   walk: every row of the expanded tree visited once (index, parent, row count, title), as a
//         view does when it lays out or the model tester checks;
//   move: a chapter moved with moveRows, then the rows of one screen visited again.
// Then the studio's chapter tree on screen over the same book:
//   open: the book's tree put into the view, as when a book is opened, and painted;
//   move: the chapter in the middle of the book moved up and back down by the move command,
//         the tree painted after each.
// Two shapes: every chapter at the top level, and top-level chapters of 99 subchapters each.
// Each case prints the minimum and the median of the rounds; the count of rows visited shows
// that every round did the same work.
//
// Usage: bench_chaptertree [chapters, default 10000] [rounds, default 7]

#include "bench/benchsetup.h"
#include "bench/roundtimes.h"
#include "book/chaptertreemodel.h"
#include "studio/chapters/chaptertree.h"
#include "studio/chapters/chaptertreecommands.h"

#include <QApplication>
#include <QTextEdit>

#include <cstdio>

namespace {

QList<qv::ChapterNode> outlineOf(int chapters, int perTopLevel)
{
    QList<qv::ChapterNode> outline;
    for (int k = 0; k < chapters; ++k)
        outline.append({k % perTopLevel == 0 ? 0 : 1, k, QStringLiteral("Глава %1").arg(k)});
    return outline;
}

qint64 walk(const qv::ChapterTreeModel &model, const QModelIndex &parent, int firstRows)
{
    qint64 visited = 0;
    const int rows = std::min(model.rowCount(parent), firstRows);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        visited += model.parent(index) == parent && !model.data(index).toString().isEmpty();
        visited += walk(model, index, firstRows);
    }
    return visited;
}

void report(const char *name, const std::vector<qint64> &rounds, qint64 count, const char *counted = "rows")
{
    const qv::Times t = qv::timesOf(rounds);
    std::printf("  %-6s min %10.0f us  median %10.0f us  %s %lld\n", name, t.min, t.median, counted,
                static_cast<long long>(count));
}

void timeView(qv::OpenBook &book, qv::ChapterTreeModel &model, const QList<qv::ChapterNode> &outline, int rounds)
{
    qv::ChapterTree tree;
    tree.setChapterModel(&model);
    tree.resize(300, 800);
    tree.show();
    QTextEdit editor;
    qv::ChapterTreeCommands commands(tree, book, editor, {[] {}, [] {}, [] {}, [] {}});
    // The second child of its parent, or the second of two top-level chapters: the move up and
    // the move down bring it back.
    const qsizetype middle = outline.size() / 2 + 2;

    std::vector<qint64> opens, moves;
    for (int r = 0; r <= rounds; ++r) {
        const qint64 o = qv::nanosecondsOf([&] {
            model.replaceTree([&] { book.replaceOutline(outline); });
            tree.viewport()->repaint();
        });
        tree.selectNode(model.indexAt(middle));
        tree.viewport()->repaint();
        const qint64 m = qv::nanosecondsOf([&] {
            commands.move(qv::ChapterMove::Up);
            tree.viewport()->repaint();
            commands.move(qv::ChapterMove::Down);
            tree.viewport()->repaint();
        });
        if (r > 0) {
            opens.push_back(o);
            moves.push_back(m);
        }
    }
    report("open", opens, model.rowCount(), "top-level rows");
    report("move", moves, tree.selectedPosition(), "moved chapter back at");
}

} // namespace

int main(int argc, char **argv)
{
    qv::bench::runHeadless();
    QApplication app(argc, argv);
    const int chapters = qv::bench::countArgument(argc, argv, 1, 10000);
    const int rounds = qv::bench::countArgument(argc, argv, 2, 7);

    for (const int perTopLevel : {1, 100}) {
        qv::OpenBook book;
        book.replaceOutline(outlineOf(chapters, perTopLevel));
        qv::ChapterTreeModel model(book);
        std::printf("%d chapters, %d per top-level chapter\n", chapters, perTopLevel);

        std::vector<qint64> walks, moves;
        qint64 walked = 0, moved = 0;
        for (int r = 0; r <= rounds; ++r) {
            const qint64 w = qv::nanosecondsOf([&] { walked = walk(model, {}, chapters); });
            const qint64 m = qv::nanosecondsOf([&] {
                // The last top-level chapter goes first and back, so every round moves the same.
                const int last = model.rowCount() - 1;
                model.moveRows({}, last, 1, {}, 0);
                model.moveRows({}, 0, 1, {}, last + 1);
                moved = walk(model, {}, 40);
            });
            if (r > 0) {  // the first round warms up
                walks.push_back(w);
                moves.push_back(m);
            }
        }
        report("walk", walks, walked);
        report("move", moves, moved);
        timeView(book, model, outlineOf(chapters, perTopLevel), rounds);
    }
    return 0;
}
