#pragma once
// The printer that print jobs go to and the print dialog that chooses and sets it up: the dialog
// works on the one printer that every following job then uses, as the platform's print dialog
// does. The studio prints on the system's printer unless a PrinterOverride puts in another,
// as tests do, so that nothing is ever sent to a real printer.

#include <QString>

class QPagedPaintDevice;
class QWidget;

namespace qv {

class Printer {
public:
    virtual ~Printer() = default;
    // Shows the print dialog modally over `parent`; true when the user confirms it.
    virtual bool execDialog(QWidget *parent) = 0;
    // The device a new job paints its pages on, one a sheet, set up with the job's title, number
    // of copies and collation. The job goes to the printer when painting on the device ends.
    virtual QPagedPaintDevice &startJob(const QString &title, int copies, bool collate) = 0;
};

// The printer in use: the innermost override's, else the system's, made on first use and kept
// for the run (so that what the dialog chose stays for the next job).
Printer &currentPrinter();

// While an object of this class lives, the dialogs and jobs go to `printer`.
class PrinterOverride {
public:
    explicit PrinterOverride(Printer &printer);
    ~PrinterOverride();
    PrinterOverride(const PrinterOverride &) = delete;
    PrinterOverride &operator=(const PrinterOverride &) = delete;

private:
    Printer *m_previous;
};

} // namespace qv
