#include "app/application.h"
#include "core/settings/deployment_settings.h"
#include "platform/data_folder_lock.h"
#include "platform/display.h"
#include "platform/ending_signals.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    if (const auto status
        = answerCommandLineEarly(argc, argv, QStringLiteral("corvane"), applicationUsage(QStringLiteral("corvane"))))
        return *status;
    // Taken before any store opens: a session that ends, a terminal closed or Ctrl+C end the application as its
    // Exit does, so what waits for its write gets its last try instead of going with the process.
    EndingSignals endingSignals;
    QGuiApplication qtApp(argc, argv);
    endingSignals.whenReceived([](int) { QCoreApplication::quit(); });
    QGuiApplication::setApplicationName(QStringLiteral("corvane"));
    QGuiApplication::setOrganizationName(QStringLiteral("Corvane"));
    QString error;
    const auto options = parseApplicationOptions(QGuiApplication::arguments(), &error);
    if (!options) {
        std::fprintf(
            stderr, "corvane: %s\n%s", qPrintable(error), qPrintable(applicationUsage(QStringLiteral("corvane"))));
        return 2;
    }
    if (options->help) {
        std::fputs(qPrintable(applicationUsage(QStringLiteral("corvane"))), stdout);
        return 0;
    }
    std::shared_ptr<const DeploymentSettings> settings;
    try {
        settings = loadApplicationSettings(*options);
    } catch (const SettingsError& failure) {
        std::fprintf(stderr, "corvane: the deployment settings cannot be used: %s\n", failure.what());
        return 2;
    }
    // Two copies on one folder would each write over the other's store.
    const DataFolderLock dataFolder(applicationDataDir(*options));
    if (dataFolder.inUse()) {
        std::fprintf(stderr, "corvane: %s\n", qPrintable(dataFolder.inUseText()));
        return 2;
    }
    loadBundledFonts();
    Application application(*options, settings);
    application.show();
    application.start();
    // A signal that came while the application started may have ended only a wait inside the start (the keychain's),
    // and the event loop would begin afresh: the application ends here instead.
    return endingSignals.received() != 0 ? 0 : QGuiApplication::exec();
}
