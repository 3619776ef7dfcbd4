// Typing at the end of a long chapter in "Break Pages" against "Normal": the time from a key
// press to the editor painted again, with the store into the chapter table that follows every
// edit. The layout is brought up to date from the edited paragraph on, never for the whole
// chapter again, so the pages cost little over the continuous view.
//
// Usage: pages_bench [pages, default 50] [rounds, default 30]
// The chapter is a realistic one (bench/realisticbook) long enough for the pages asked for. One
// warm-up keystroke runs before the timed rounds; the two views take turns, round by round, and
// each line gives the minimum and the median.

#include "bench/realisticbook/realisticbook.h"
#include "bench/benchsetup.h"
#include "bench/roundtimes.h"
#include "bench/studiostart/studiostart.h"
#include "book/bookfile.h"
#include "platform/ui/pageeditor.h"
#include "studio/window/tfrmmain.h"
#include "studio/window/viewmodes.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTextCursor>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace qv;

namespace {

constexpr int kCharactersPerPage = 5500;  // about a page of A4 of a realistic chapter

// One key at the end of the chapter, then the editor painted: what the author waits for.
qint64 keystroke(PageEditor &editor)
{
    QTextCursor end(editor.document());
    end.movePosition(QTextCursor::End);
    editor.setTextCursor(end);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("ж"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("ж"));
    return nanosecondsOf([&] {
        QApplication::sendEvent(&editor, &press);
        QApplication::sendEvent(&editor, &release);
        editor.viewport()->repaint();
    });
}

} // namespace

int main(int argc, char *argv[])
{
    bench::runHeadless();
    QApplication app(argc, argv);
    const int pages = bench::countArgument(argc, argv, 1, 50);
    const int rounds = bench::countArgument(argc, argv, 2, 30);

    BookData book;
    book.chapters = {{0, 0, QStringLiteral("Длинная"), bench::realisticChapter(0, {1, pages * kCharactersPerPage})}};
    QTemporaryDir dir;
    const auto frm = bench::startStudio(book, dir.path());
    PageEditor &editor = frm->pageEditor();

    const auto settle = [&editor] {
        editor.document()->documentLayout()->documentSize();  // the whole layout, outside the timing
        QApplication::processEvents();
    };
    std::vector<qint64> paged, normal;
    settle();
    keystroke(editor);  // warm-up
    for (int round = 0; round < rounds; ++round) {
        setViewBreakPages(editor);
        settle();
        paged.push_back(keystroke(editor));
        setViewNormal(editor);
        settle();
        normal.push_back(keystroke(editor));
    }
    setViewBreakPages(editor);
    settle();

    const Times p = timesOf(paged);
    const Times n = timesOf(normal);
    const QByteArray hash = bench::outputHash(frm->openBook().content(frm->openBook().curRazdel()));
    std::printf("a chapter of %d characters on %d pages; keystroke to repaint, min / median of %d rounds\n",
                editor.document()->characterCount(), editor.pageCount(), rounds);
    std::printf("1 Break Pages  %8.0f / %8.0f us   Normal %8.0f / %8.0f us   ratio %.2f / %.2f   output %s\n", p.min,
                p.median, n.min, n.median, p.min / n.min, p.median / n.median, hash.constData());
    return 0;
}
