// Feeds arbitrary bytes to the content stream reader (streamexercise.h): whatever was loaded
// must save and load back completely, and save to the same bytes a second time.
#include "streamexercise.h"

#include <QGuiApplication>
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

    if (!exerciseStream(stream))
        std::abort();
    return 0;
}
