// Pasting a long list from another program: the studio's paste (Ctrl+V into the page editor, up to
// the chapter stored in the chapter table) against Qt's own QTextEdit::insertHtml of the same HTML
// into a QTextEdit of the same size, for lists of 3,000, 30,000 and 100,000 items, in one run.
//
// Usage: paste_bench [rounds at 3,000 items, default 5] [largest list, default 100000]
// Qt keeps every item of a list in order and marks all of them changed when one is added, so both
// sides grow with the square of the list's length: at 100,000 items each side takes minutes, and
// the lists of 30,000 items and more are pasted once on each side, without a warm-up. The two
// sides take turns; each line gives the minimum and the median.

#include "bench/benchsetup.h"
#include "bench/roundtimes.h"
#include "platform/content/contentstream.h"
#include "platform/ui/pageeditor.h"
#include "studio/window/studiowindows.h"
#include "studio/window/tfrmmain.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <cstdio>
#include <vector>

using namespace qv;

namespace {

// A bulleted list as a web page copies it.
QString listHtml(int items)
{
    QString html = QStringLiteral("<html><body><ul>");
    for (int i = 1; i <= items; ++i)
        html += QStringLiteral("<li>Item number %1 of the pasted list</li>").arg(i);
    return html + QStringLiteral("</ul></body></html>");
}

} // namespace

int main(int argc, char *argv[])
{
    bench::runHeadless();
    QApplication app(argc, argv);
    const int smallRounds = bench::countArgument(argc, argv, 1, 5);
    const int largest = bench::countArgument(argc, argv, 2, 100000);

    QTemporaryDir dir;
    const auto frm = createStudioWindows({}, dir.path());
    frm->resize(1409, 850);
    frm->show();
    PageEditor &editor = frm->pageEditor();
    const OpenBook &openBook = frm->openBook();
    editor.setFocus();
    QTextEdit qt;
    qt.resize(editor.size());
    qt.show();
    QApplication::processEvents();
    const QByteArray empty = SaveRVFToStream(QTextDocument());

    std::printf("list items   studio paste, min / median      QTextEdit::insertHtml, min / median   ratio min / median   output\n");
    for (const int items : {3000, 30000, 100000}) {
        if (items > largest)
            break;
        const QString html = listHtml(items);
        const auto paste = [&] {
            editor.loadContent(empty);
            auto *mime = new QMimeData;
            mime->setHtml(html);
            QGuiApplication::clipboard()->setMimeData(mime);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
            return nanosecondsOf([&] { QApplication::sendEvent(&editor, &press); });
        };
        const auto insertHtml = [&] {
            qt.clear();
            return nanosecondsOf([&] { qt.insertHtml(html); });
        };
        TurnTimes turns;
        const int rounds = items <= 3000 ? smallRounds : 1;
        if (items <= 3000) {
            paste();
            insertHtml();
        }
        for (int round = 0; round < rounds; ++round) {
            turns.ours.push_back(paste());
            turns.theirs.push_back(insertHtml());
        }
        const Times ours = timesOf(turns.ours);
        const Times theirs = timesOf(turns.theirs);
        std::printf("%10d   %9.0f / %9.0f ms          %9.0f / %9.0f ms             %5.2f / %5.2f      %s, %d paragraphs\n",
                    items, ours.min / 1000, ours.median / 1000, theirs.min / 1000, theirs.median / 1000,
                    ours.min / theirs.min, ours.median / theirs.median,
                    bench::outputHash(openBook.content(openBook.curRazdel())).constData(),
                    editor.document()->blockCount());
        std::fflush(stdout);
    }
    return 0;
}
