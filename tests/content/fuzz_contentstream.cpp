// Feeds arbitrary bytes to the content stream reader, as a load and as an insertion, lays the
// result out and writes it again: whatever was loaded must save and load back completely, and
// save to the same bytes a second time.
#include "platform/content/contentstream.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <cstdlib>

namespace {

void startApplication()
{
    static int argc = 1;
    static char name[] = "fuzz_contentstream";
    static char *argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Damaged pictures make the image decoders complain on every run.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    static QGuiApplication app(argc, argv);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool started = (startApplication(), true);
    (void)started;
    const QByteArray stream
        = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));

    QTextDocument doc;
    qv::LoadRVFFromStream(doc, stream);
    doc.setTextWidth(600);
    doc.documentLayout()->documentSize();
    doc.toHtml();

    const QByteArray saved = qv::SaveRVFToStream(doc);
    QTextDocument again;
    if (!qv::LoadRVFFromStream(again, saved) || qv::SaveRVFToStream(again) != saved)
        std::abort();

    QTextDocument target;
    target.setPlainText("before after");
    QTextCursor cursor(&target);
    cursor.setPosition(7);
    qv::InsertRVFFromStream(cursor, stream);
    target.toHtml();
    return 0;
}
