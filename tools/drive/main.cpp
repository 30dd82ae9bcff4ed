// corvane-drive: runs the application with no display and works it by commands read one a line from standard input.
#include "app/application.h"
#include "core/settings/deployment_settings.h"
#include "drive/app_target.h"
#include "drive/driver.h"
#include "platform/data_folder_lock.h"
#include "platform/display.h"
#include "platform/ending_signals.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <unistd.h>
#include <utility>

namespace {

QString driveUsage()
{
    return applicationUsage(QStringLiteral("corvane-drive"))
        + QStringLiteral("Runs the application with no display and reads one command a line from standard input:\n"
                         "tap, press, release, type, clear, key, drag, wait, now, position, resize, shot, locate, dump "
                         "(see README).\n");
}

// The commands on standard input, one a line (the last may lack its line end). Once one of the ending signals has
// come no further command runs, also none already read, and the driver ends as the application does.
class CommandLines {
public:
    explicit CommandLines(EndingSignals& endingSignals)
        : m_endingSignals(endingSignals)
    {
    }

    // The next line; none at the end of the input or once an ending signal has come.
    std::optional<QByteArray> next()
    {
        while (m_endingSignals.received() == 0) {
            const qsizetype end = m_pending.indexOf('\n');
            if (end >= 0) {
                const QByteArray line = m_pending.left(end);
                m_pending.remove(0, end + 1);
                return line;
            }
            if (m_ended) {
                if (m_pending.isEmpty())
                    return std::nullopt;
                return std::exchange(m_pending, {});
            }
            if (!m_endingSignals.waitForInput(STDIN_FILENO))
                continue;
            char bytes[4096];
            const ssize_t got = ::read(STDIN_FILENO, bytes, sizeof bytes);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                m_ended = true;
            else
                m_pending.append(bytes, got);
        }
        return std::nullopt;
    }

private:
    EndingSignals& m_endingSignals;
    QByteArray m_pending;
    bool m_ended = false;
};

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    if (const auto status = answerCommandLineEarly(argc, argv, QStringLiteral("corvane-drive"), driveUsage()))
        return *status;
    // Taken before any store opens: the scripted user ends as the application does on these signals.
    EndingSignals endingSignals;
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
    CommandLines lines(endingSignals);
    while (const auto line = lines.next()) {
        const QString command = QString::fromUtf8(*line).trimmed();
        if (command.isEmpty())
            continue;
        const QByteArray answer = QJsonDocument(driver.run(command)).toJson(QJsonDocument::Compact);
        std::fwrite(answer.constData(), 1, static_cast<size_t>(answer.size()), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
    return 0;
}
