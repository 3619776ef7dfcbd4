// Speed of keeping the chapter table current: storing the shown chapter after one keystroke
// (done after every edit), switching between two chapters, and switching round three (so that
// no chapter is still at hand in the editor), each compared in the same run with what Qt's own
// HTML round trip costs for the same chapter.
//
// Usage: studio_bench [size factor, default 1] [rounds, default 40]
// A chapter is a realistic one (bench/realisticbook): 15,000 characters times the size factor
// with its own picture. Each comparison runs its two sides in turn, round after round, after
// one warm-up round; each line gives the minimum and the median of the rounds. Round three chapters, each picture was decoded once
// before: the studio keeps decoded pictures across chapters, the HTML side decodes them again.

#include "bench/realisticbook/realisticbook.h"
#include "bench/benchsetup.h"
#include "bench/roundtimes.h"
#include "bench/studiostart/studiostart.h"
#include "book/bookfile.h"
#include "book/chaptertreemodel.h"
#include "platform/content/contentstream.h"
#include "platform/content/picture.h"
#include "platform/ui/pageeditor.h"
#include "studio/window/tfrmmain.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace qv;

namespace {

// Minimum and median time of each side, the two taking turns round after round.
std::pair<Times, Times> compare(int rounds, const std::function<void()> &ours, const std::function<void()> &theirs,
                                const std::function<void()> &untimed = {})
{
    const TurnTimes turns = takeTurns(rounds, ours, theirs, untimed);
    return {timesOf(turns.ours), timesOf(turns.theirs)};
}

void report(int number, const char *name, Times ours, const char *baseline, Times theirs, const QByteArray &produced)
{
    const QByteArray hash = bench::outputHash(produced);
    std::printf("%d %-28s %8.0f / %8.0f us   %-18s %8.0f / %8.0f us   ratio %.2f / %.2f   output %s\n", number, name,
                ours.min, ours.median, baseline, theirs.min, theirs.median, ours.min / theirs.min,
                ours.median / theirs.median, hash.constData());
}

} // namespace

int main(int argc, char *argv[])
{
    bench::runHeadless();
    QApplication app(argc, argv);
    const int factor = bench::countArgument(argc, argv, 1, 1);
    const int rounds = bench::countArgument(argc, argv, 2, 40);

    const bench::BookShape shape{3, 15000 * factor};
    BookData book;
    book.chapters = {{0, 0, QStringLiteral("Первая"), bench::realisticChapter(0, shape)},
                     {0, 1, QStringLiteral("Вторая"), bench::realisticChapter(1, shape)},
                     {0, 2, QStringLiteral("Третья"), bench::realisticChapter(2, shape)}};
    QTemporaryDir dir;
    const auto frm = bench::startStudio(book, dir.path());
    PageEditor &editor = frm->pageEditor();
    const OpenBook &openBook = frm->openBook();
    std::printf("realistic chapters of %lld characters and a picture, %lld bytes stored; min / median of %d rounds\n",
                qlonglong(editor.document()->characterCount()), qlonglong(book.chapters[0].content.size()), rounds);

    // 1. The store that follows every keystroke, against writing the same chapter as HTML. The
    //    keystroke itself is not timed: the editor's layout of it is the same whatever is stored.
    QString html;
    const auto [store, toHtml] = compare(
        rounds, [&] { frm->StoreRVE(); }, [&] { html = editor.document()->toHtml(); },
        [&] {
            PageEditor::Silence quiet(editor);
            editor.textCursor().insertText(QStringLiteral("ж"));
        });
    report(1, "StoreRVE after keystroke", store, "toHtml()", toHtml, openBook.content(openBook.curRazdel()));

    // 2. Switching between the two chapters, against reading one as HTML and laying it out.
    ChapterTree &tree = frm->chapterTree();
    int target = 1;
    QHash<QString, QByteArray> pictures;  // the same pictures, decoded again by the HTML document
    for (QTextBlock b = editor.document()->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat()) {
                const QString name = format.toImageFormat().name();
                pictures.insert(name, pictureBody(*editor.document(), name).bytes);
            }
        }
    }
    html = editor.document()->toHtml();
    const qreal width = editor.document()->textWidth();
    const QFont font = editor.document()->defaultFont();
    const auto setHtml = [&] {
        QTextDocument doc;
        for (auto it = pictures.cbegin(); it != pictures.cend(); ++it)
            doc.addResource(QTextDocument::ImageResource, QUrl(it.key()), it.value());
        doc.setDefaultFont(font);
        doc.setHtml(html);
        doc.setTextWidth(width);
        doc.size();
    };
    const auto [switching, htmlForTwo] = compare(
        rounds,
        [&] {
            tree.setCurrentIndex(tree.chapterModel()->indexAt(target));
            target = 1 - target;
            frm->SwitchRazdel();
            editor.document()->size();
        },
        setHtml);
    report(2, "SwitchRazdel", switching, "setHtml()+layout", htmlForTwo, openBook.content(0) + openBook.content(1));

    // 3. Switching round three chapters, so every chapter is read afresh (its picture decoded
    //    once before, in an earlier round).
    const auto [cycling, htmlForThree] = compare(
        rounds,
        [&] {
            tree.setCurrentIndex(tree.chapterModel()->indexAt(target));
            target = (target + 1) % 3;
            frm->SwitchRazdel();
            editor.document()->size();
        },
        setHtml);
    report(3, "SwitchRazdel, read afresh", cycling, "setHtml()+layout", htmlForThree,
           openBook.content(0) + openBook.content(1) + openBook.content(2));
    return 0;
}
