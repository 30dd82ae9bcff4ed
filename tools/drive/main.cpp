// corvane-drive: runs the application with no display and works it by commands read one a line from standard input.
#include "app/application.h"
#include "core/settings/deployment_settings.h"
#include "drive/app_target.h"
#include "drive/driver.h"
#include "platform/data_folder_lock.h"
#include "platform/display.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <cstdio>
#include <iostream>
#include <string>

namespace {

QString driveUsage()
{
    return applicationUsage(QStringLiteral("corvane-drive"))
        + QStringLiteral("Runs the application with no display and reads one command a line from standard input:\n"
                         "tap, press, release, type, clear, key, drag, wait, now, position, resize, shot, locate, dump "
                         "(see README).\n");
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    if (const auto status = answerCommandLineEarly(argc, argv, QStringLiteral("corvane-drive"), driveUsage()))
        return *status;
    QGuiApplication qtApp(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("corvane"));
    QString error;
    auto options = parseApplicationOptions(QGuiApplication::arguments(), &error);
    if (!options) {
        std::fprintf(stderr, "corvane-drive: %s\n%s", qPrintable(error), qPrintable(driveUsage()));
        return 2;
    }
    if (options->help) {
        std::fputs(qPrintable(driveUsage()), stdout);
        return 0;
    }
    options->scripted = true;
    std::shared_ptr<const DeploymentSettings> settings;
    try {
        settings = loadApplicationSettings(*options);
    } catch (const SettingsError& failure) {
        std::fprintf(stderr, "corvane-drive: the deployment settings cannot be used: %s\n", failure.what());
        return 2;
    }
    // A scripted run works a real store: it keeps its folder to itself as the application does.
    const DataFolderLock dataFolder(applicationDataDir(*options));
    if (dataFolder.inUse()) {
        std::fprintf(stderr, "corvane-drive: %s\n", qPrintable(dataFolder.inUseText()));
        return 2;
    }
    loadBundledFonts();
    Application application(*options, settings);
    application.show();
    application.start();
    Driver driver(driveTarget(application));
    driver.settle();
    std::string line;
    while (std::getline(std::cin, line)) {
        const QString command = QString::fromStdString(line).trimmed();
        if (command.isEmpty())
            continue;
        const QByteArray answer = QJsonDocument(driver.run(command)).toJson(QJsonDocument::Compact);
        std::fwrite(answer.constData(), 1, static_cast<size_t>(answer.size()), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
    return 0;
}
