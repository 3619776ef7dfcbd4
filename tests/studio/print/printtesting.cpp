/*
 * Test doubles for the printing tests. FakePrinter records every dialog request, answers it from a
 * queue, and gives each job its own CountingPdfWriter, which tests read back with readPdf, a
 * parser of the word-box output of the external text reader. inNextModal queues an action to run
 * inside the next modal window's own loop and closes the window if the action leaves it open, and
 * settle drains pending events.
 */
#include "printtesting.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace qv::test {

bool CountingPdfWriter::newPage()
{
    // The writer starts on its first sheet, so a three-sheet job calls this twice, giving 3.
    ++sheets;
    return QPdfWriter::newPage();
}

FakePrinter::FakePrinter(QString folder) : m_folder(std::move(folder)) {}

bool FakePrinter::execDialog(QWidget *)
{
    ++dialogsShown;
    const QWidget *modal = QApplication::activeModalWidget();
    // The class of the active modal window is recorded before answering, or an empty string when
    // there is none.
    modalAtDialog << (modal ? QString::fromLatin1(modal->metaObject()->className()) : QString());
    if (answers.empty())
        return true;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

QPagedPaintDevice &FakePrinter::startJob(const QString &title, int copies, bool collate)
{
    PrintJob job;
    job.title = title;
    job.copies = copies;
    job.collate = collate;
    // Default files are numbered from one (job-1.pdf, job-2.pdf, …); a set nextJobFile is never
    // cleared, so it is used for every later job.
    job.file = nextJobFile.isEmpty() ? QDir(m_folder).filePath(QStringLiteral("job-%1.pdf").arg(jobs.size() + 1))
                                     : nextJobFile;
    // The shared pointer keeps the writer alive through copies of the job; the returned reference
    // is the writer held by the job in jobs.
    job.writer = std::make_shared<CountingPdfWriter>(job.file);
    job.writer->setTitle(title);
    jobs.append(job);
    return *jobs.last().writer;
}

QString PdfPage::text() const
{
    QStringList all;
    for (const PdfWord &w : words)
        all << w.text;
    return all.join(QLatin1Char(' '));
}

QList<PdfPage> readPdf(const QString &file)
{
    const QString html = pdfText(file, {QStringLiteral("-bbox")});
    static const QRegularExpression pageTag(QString::fromLatin1(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    static const QRegularExpression wordTag(
        QString::fromLatin1(R"re(<word xMin="(-?[\d.]+)" yMin="(-?[\d.]+)" xMax="(-?[\d.]+)" yMax="(-?[\d.]+)">([^<]*)</word>)re"));
    QList<PdfPage> pages;
    // The chunk after the last closing tag has no page tag and is skipped below.
    for (const QString &chunk : html.split(QStringLiteral("</page>"))) {
        const QRegularExpressionMatch page = pageTag.match(chunk);
        if (!page.hasMatch())
            continue;
        PdfPage p;
        p.size = {page.captured(1).toDouble(), page.captured(2).toDouble()};
        // Words are searched only after this page's tag, and each box runs from (xMin, yMin) to
        // (xMax, yMax).
        for (auto it = wordTag.globalMatch(chunk, page.capturedEnd()); it.hasNext();) {
            const QRegularExpressionMatch w = it.next();
            const QPointF from(w.captured(1).toDouble(), w.captured(2).toDouble());
            const QPointF to(w.captured(3).toDouble(), w.captured(4).toDouble());
            p.words.append({w.captured(5), QRectF(from, to)});
        }
        pages.append(p);
    }
    return pages;
}

void inNextModal(std::function<void(QWidget *)> act)
{
    // A zero timer fires from the next event loop to run, which is the modal window's own loop
    // when queued just before the command that opens it.
    QTimer::singleShot(0, [act = std::move(act)] {
        QWidget *modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(modal));
        settle();
        // QPointer becomes null if act deletes the window, so the check below cannot touch a
        // destroyed widget.
        const QPointer<QWidget> window = modal;
        act(modal);
        // A window the test failed to close would wait for a user for ever.
        if (window && window->isVisible()) {
            ADD_FAILURE() << "the modal window stayed open";
            window->close();
        }
    });
}

void settle()
{
    // Several rounds, so events posted while earlier ones are handled are handled too.
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
}

} // namespace qv::test
