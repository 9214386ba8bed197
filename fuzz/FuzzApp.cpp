#include "FuzzApp.h"

#include <QGuiApplication>
#include <memory>

void StartFuzzGuiApplication(int* argc, char*** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // libFuzzer keeps argc and argv alive for the whole run, and so does the replay program.
    static std::unique_ptr<QGuiApplication> app = std::make_unique<QGuiApplication>(*argc, *argv);
}
