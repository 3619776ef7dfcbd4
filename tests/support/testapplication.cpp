/*
 * Registers a gtest global environment that makes the QApplication when tests start and destroys
 * it after they end; the static initializer registers it at load, and the local static makes
 * repeat calls do nothing.
 */
#include "testapplication.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

namespace qv::test {
namespace {

class ApplicationEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        // A display platform chosen by the caller is kept; otherwise offscreen lets widgets exist
        // without a display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication keeps references to argc and argv, so these must outlive it.
        static int argc = 1;
        static char name[] = "quirevane_test";
        static char *argv[] = {name, nullptr};
        m_app = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<QApplication> m_app;
};

} // namespace

bool registerTestApplication()
{
    static const bool registered =
        testing::AddGlobalTestEnvironment(new ApplicationEnvironment) != nullptr;
    return registered;
}

[[maybe_unused]] static const bool kRegistered = registerTestApplication();

} // namespace qv::test
