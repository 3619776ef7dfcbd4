#include "studio/print/printer.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>

namespace qv {

namespace {

// Lives as long as the application object, which owns it: a printer must not outlive it.
class SystemPrinter final : public QObject, public Printer {
public:
    explicit SystemPrinter(QObject *owner) : QObject(owner)
    {
        // The pages carry their own margins and page numbers: the printer gets the whole sheet.
        m_printer.setFullPage(true);
    }

    bool execDialog(QWidget *parent) override
    {
        QPrintDialog dialog(&m_printer, parent);
        // Every page is printed whatever range is chosen, so no range is offered.
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        return dialog.exec() == QDialog::Accepted;
    }

    QPagedPaintDevice &startJob(const QString &title, int copies, bool collate) override
    {
        m_printer.setDocName(title);
        m_printer.setCopyCount(copies);
        m_printer.setCollateCopies(collate);
        return m_printer;
    }

private:
    QPrinter m_printer{QPrinter::HighResolution};
};

Printer *&overridingPrinter()
{
    static Printer *printer = nullptr;
    return printer;
}

} // namespace

Printer &currentPrinter()
{
    if (Printer *printer = overridingPrinter())
        return *printer;
    static QPointer<SystemPrinter> system;
    if (!system)
        system = new SystemPrinter(QCoreApplication::instance());
    return *system;
}

PrinterOverride::PrinterOverride(Printer &printer) : m_previous(overridingPrinter())
{
    overridingPrinter() = &printer;
}

PrinterOverride::~PrinterOverride() { overridingPrinter() = m_previous; }

} // namespace qv
