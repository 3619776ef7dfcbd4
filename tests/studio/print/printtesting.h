#pragma once
// What the printing tests share: a printer that answers its dialog without a window and prints
// into PDF files, the words of a PDF file with their places (read by poppler's pdftotext, when
// installed), and a way to act inside the next modal window.

#include "studio/print/printer.h"
#include "tests/support/pdftext.h"

#include <QList>
#include <QPdfWriter>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>

class QWidget;

namespace qv::test {

// A PDF writer that counts the sheets painted on it.
class CountingPdfWriter : public QPdfWriter {
public:
    using QPdfWriter::QPdfWriter;
    bool newPage() override;
    int sheets = 1;
};

struct PrintJob {
    QString title;
    int copies = 0;
    bool collate = true;
    QString file;  // the PDF the job was printed into
    int sheets() const { return writer ? writer->sheets : 0; }
    std::shared_ptr<CountingPdfWriter> writer;
};

// Puts itself in place of the system's printer for its lifetime.
class FakePrinter : public Printer {
public:
    explicit FakePrinter(QString folder);

    bool execDialog(QWidget *parent) override;
    QPagedPaintDevice &startJob(const QString &title, int copies, bool collate) override;

    // The answers of the next dialogs (true = Print); with none left the dialog is confirmed.
    std::deque<bool> answers;
    int dialogsShown = 0;
    // The class of the modal window open when each dialog was asked for; empty for none.
    QStringList modalAtDialog;
    QList<PrintJob> jobs;
    // Where the next job is written; a path in a missing folder makes the job fail.
    QString nextJobFile;

private:
    QString m_folder;
    PrinterOverride m_override{*this};
};

// A word of a PDF page and its box, in points from the page's top left corner.
struct PdfWord {
    QString text;
    QRectF box;
};
struct PdfPage {
    QSizeF size;  // points
    QList<PdfWord> words;
    QString text() const;  // the words joined by blanks
};

QList<PdfPage> readPdf(const QString &file);

inline double points(double millimetres) { return millimetres / 25.4 * 72.0; }

// Runs `act` with the next modal window once it is shown, from inside its event loop; `act`
// closes the window (a window left open is a failure, and is closed).
void inNextModal(std::function<void(QWidget *)> act);

// Lets pending events, paints included, be handled.
void settle();

} // namespace qv::test
