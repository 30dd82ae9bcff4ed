// Measures the start of the application: from the process start to the first frame that shows the login screen.
// `bench/run` passes the start in CORVANE_T0 (nanoseconds since the epoch, taken just before the program runs).
#include "app/application.h"
#include "core/core.h"
#include "core/settings/deployment_settings.h"
#include "platform/display.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

int main(int argc, char* argv[])
{
    const qint64 startNs = qEnvironmentVariableIsSet("CORVANE_T0") ? qEnvironmentVariable("CORVANE_T0").toLongLong()
                                                                   : QDateTime::currentMSecsSinceEpoch() * 1000000;
    QGuiApplication qtApp(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("corvane"));
    QTemporaryDir dataDir;
    ApplicationOptions options;
    options.dataDir = dataDir.path();
    loadBundledFonts();
    Application application(options, loadApplicationSettings(options));
    bool loginBuilt = false;
    QObject::connect(&application.window(), &QQuickWindow::frameSwapped, &qtApp, [&] {
        if (!loginBuilt)
            return;
        const qint64 elapsedNs = QDateTime::currentMSecsSinceEpoch() * 1000000 - startNs;
        std::printf("start_to_login_drawn_ms %.1f\n", static_cast<double>(elapsedNs) / 1e6);
        QGuiApplication::quit();
    });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &qtApp, [&] {
        if (!loginBuilt && application.core().navigation.currentScreenSubContainer) {
            loginBuilt = true;
            application.window().update();
        }
    });
    poll.start(1);
    QTimer::singleShot(10000, &qtApp, [] {
        std::printf("start_to_login_drawn_ms timeout\n");
        QGuiApplication::exit(1);
    });
    application.show();
    application.start();
    return QGuiApplication::exec();
}
