// Test main for screen tests: a headless QApplication around GoogleTest. The platform is
// set here because test discovery runs the binary before ctest's environment applies.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <cstring>

#include "platform/forms.h"

namespace {
QtMessageHandler g_default_handler = nullptr;

// Qt's own refusals of a modal loop are faults of the test, as the runner's are.
void Fail_On_Refusal(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.contains(QStringLiteral("Recursive call detected")))
        ADD_FAILURE() << text.toStdString();
    if (g_default_handler) g_default_handler(type, context, text);
}
}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    g_default_handler = qInstallMessageHandler(Fail_On_Refusal);
    korvamo::ModalRunner::Set_Fault_Handler(
        [](const std::string& fault) { ADD_FAILURE() << "modal showing: " << fault; });
    return RUN_ALL_TESTS();
}
