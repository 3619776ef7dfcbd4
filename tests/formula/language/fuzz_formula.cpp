// Fuzz target: formula text from untrusted bytes is parsed, measured and drawn on the fake
// canvas at a small and a large size (small and outline-drawn signs). A syntax error and the
// automatic index's conversion error are the only failures allowed; anything else escapes and
// is reported, as are crashes, leaks and hangs.

#include "formularender.h"

#include "formula/language/incorrectexpr.h"
#include "tests/support/fakecanvas.h"
#include "platform/core/errors.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const int points : {10, 72}) {
        qv::FakeCanvas canvas;
        try {
            qv::test::RenderFormula(text, canvas, points);
        } catch (const qv::EIncorrectExpr &) {
            return 0;
        } catch (const qv::ConvertError &) {
            return 0;
        }
    }
    return 0;
}
