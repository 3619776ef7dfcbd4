// Whole-book exports (PDF, DOCX, RTF, TXT), the HTML site, the HTML Help project and the
// one-chapter export.

#include "studio/window/tfrmmain.h"

#include "platform/core/workfolder.h"
#include "platform/ui/folderdialog.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/shellopen.h"
#include "studio/export/chapterexport.h"
#include "studio/export/clearfolder.h"
#include "studio/export/helpcompiler.h"
#include "studio/export/helpproject.h"
#include "studio/export/htmlsite.h"
#include "studio/studiotexts.h"
#include "studio/wholebook/wholebookexport.h"
#include "studio/window/wholebookcommand.h"

#include <QTimer>

namespace qv {

void TfrmMain::Action3Execute() { exportWholeBook(book, srvTemp, sd, this, pdfExport()); }
void TfrmMain::rvActionExportDOCXExecute() { exportWholeBook(book, srvTemp, sd, this, docxExport()); }
void TfrmMain::rvActionExportRTFExecute() { exportWholeBook(book, srvTemp, sd, this, rtfExport()); }
void TfrmMain::rvActionExportTXTExecute() { exportWholeBook(book, srvTemp, sd, this, txtExport()); }

void TfrmMain::rvActionExportHTMLExecute()
{
    const QString folder = selectFolder(nullptr, {text::exports::htmlFolderCaption, QString()});
    if (folder.isEmpty())
        return;
    writeHtmlSite(folder, book.bookData().chapters);
    shellOpen(folder + QLatin1Char('/') + text::exports::htmlFramePageName);
}

// The compiler of the HTML Help export lives as long as the window, polled by Timer1.
static HelpCompiler *helpCompilerOf(TfrmMain *window)
{
    auto *compiler = window->findChild<HelpCompiler *>(QString(), Qt::FindDirectChildrenOnly);
    return compiler ? compiler : new HelpCompiler(window);
}

void TfrmMain::Action4Execute()
{
    // Made when missing; a link or someone else's folder is refused before anything in it is
    // touched: first before the author chooses a target the export could not reach, then again
    // for what the folder became while the dialog was open.
    workFolder(text::exports::helpFolderName, MissingFolder::Leave);
    sd.setDefaultExt(text::exports::helpExtension);
    sd.setFileName(text::exports::helpDefaultFileName);
    sd.setFilter(text::exports::helpFilter);
    if (!sd.execute(this))
        return;
    const QString folder = workFolder(text::exports::helpFolderName);
    clearFolder(folder, this);  // a failed clean-up has been shown; the export overwrites what it can
    writeHelpProject(folder, book.bookData());
    const QString compiler = findOrPickHelpCompiler(this, od);
    if (compiler.isEmpty())
        return;  // the project stays in the folder
    if (!helpCompilerOf(this)->start(compiler, folder, sd.fileName())) {
        messageBox(this, {text::exports::helpCompilerNotStarted, text::studio::programName, QMessageBox::Critical,
                          QMessageBox::Ok});
        return;
    }
    Timer1->start();
}

bool TfrmMain::isWatchingHelpCompiler() const { return Timer1->isActive(); }

void TfrmMain::Timer1Timer()
{
    HelpCompiler *compiler = helpCompilerOf(this);
    if (compiler->isRunning())
        return;
    Timer1->stop();  // before delivering: a failed delivery is shown once, not at every tick
    compiler->deliver();
    shellOpen(compiler->target());
}

void TfrmMain::rvActionExportRazdelExecute()
{
    // The page title is the selected chapter's; an empty tree gives an untitled page.
    exportChapter(*srvText, tvContent->currentIndex().data().toString(), sd, this);
}

} // namespace qv
