// Compile to reader: the book written into a copy of the reader program, which is then started.

#include "studio/compile/readercompiler.h"
#include "studio/window/tfrmmain.h"

namespace qv {

void TfrmMain::rvActionExportEXEExecute()
{
    ReaderCompiler::writeTemporaryBook(book.bookData());
    ReaderCompiler::prepareSaveDialog(sd);
    if (!sd.execute(this))
        return;
    ReaderCompiler(programDir).compileAndStart(sd.fileName());
}

void TfrmMain::Action5Execute()
{
    ReaderCompiler::writeTemporaryBook(book.bookData());
    ReaderCompiler(programDir).compileAndStart(ReaderCompiler::temporaryReaderCopy());
}

} // namespace qv
