// Starting another book never drops unsaved changes without asking.

#include "scenario.h"

using namespace qv::scenario;

namespace {

// The question is matched by its exact text.
const QString kQuestion = QStringLiteral("Файл был изменен. Сохранить изменения?");

// True when any widget in the snapshot shows the question.
bool asks(const Snapshot &s)
{
    return s.widget([](const QJsonObject &w) { return w.value(QStringLiteral("text")).toString() == kQuestion; })
        .has_value();
}

TEST_F(Scenario, NewAndOpenKeysAskBeforeDroppingChanges)
{
    start();
    clickInPage();
    type(QStringLiteral("keep me"));
    waitForEditorText(QStringLiteral("keep me"));
    // Each key must raise its own question. Escape cancels the question, the main window becomes
    // active again, and the typed text is still there before the next key is tried.
    for (const QString &keys : {QStringLiteral("ctrl+n"), QStringLiteral("ctrl+o")}) {
        SCOPED_TRACE(keys.toStdString());
        key(keys);
        const Snapshot question = waitFor(asks, QStringLiteral("the studio asks whether to save"));
        for (const char *caption : {"Да", "Нет", "Отмена"})  // Qt's buttons in the studio's language
            EXPECT_TRUE(question.buttonCaptioned(QString::fromUtf8(caption))) << caption;
        key(QStringLiteral("Escape"));
        waitFor([](const Snapshot &s) { return !asks(s) && s.activeWindow() == QLatin1String("frmMain"); },
                QStringLiteral("the question is closed"));
        EXPECT_EQ(snapshot().editorText(), QStringLiteral("keep me"));
    }
}

} // namespace
