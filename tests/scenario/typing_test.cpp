// Typing as an author does it: the keyboard stays with the page while ribbon commands are used.

#include "scenario.h"

using namespace qv::scenario;

namespace {

TEST_F(Scenario, TypingGoesOnAfterRibbonButtons)
{
    start();
    clickInPage();
    type(QStringLiteral("one "));
    waitForEditorText(QStringLiteral("one "));
    for (const QString &action : {QStringLiteral("rvActionFontBold1"), QStringLiteral("rvActionParaBullets1")}) {
        SCOPED_TRACE(action.toStdString());
        clickWidget(snapshot().buttonFor(action), action);
        const QString before = snapshot().editorText();
        type(QStringLiteral("x"));
        waitFor([&](const Snapshot &s) { return s.editorText() == before + QStringLiteral("x"); },
                QStringLiteral("typing after the button reaches the page"));
    }
}

} // namespace
