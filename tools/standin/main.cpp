#include "standin/standin_server.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QString error;
    const auto options = standin::parseOptions(app.arguments(), &error);
    if (!options) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    if (options->help) {
        std::fputs(qPrintable(options->usage), stdout);
        return 0;
    }
    standin::StandinServer server(standin::SettingsFile::bundled(), *options);
    if (!server.start(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const standin::DemoSignIn& demo = server.state().settings.demo();
    std::printf("Demo sign-in: user %s, password %s, account %s\n", qPrintable(demo.username),
        qPrintable(demo.password), qPrintable(demo.accountCode));
    std::printf("Listening on port %u: configuration server %s, business server %s, fiscal service %s\n",
        unsigned(server.port()), qPrintable(server.configurationServerUrl()), qPrintable(server.businessServerUrl()),
        qPrintable(server.fiscalServiceUrl()));
    const QStringList missing = server.labelsWithoutActionCode();
    if (!missing.isEmpty())
        std::printf("The settings have no action code for: %s\n", qPrintable(missing.join(QStringLiteral(", "))));
    // Flushed by hand because stdout is buffered when it goes to a pipe or file, and app.exec()
    // then blocks: a launcher reading these lines would be kept waiting.
    std::fflush(stdout);

    if (!options->writeConfig.isEmpty()) {
        // Written whole or not at all: the launcher waits for the file to appear.
        QSaveFile file(options->writeConfig);
        if (!file.open(QIODevice::WriteOnly) || file.write(server.settingsPointedHere()) < 0 || !file.commit()) {
            std::fprintf(stderr, "Cannot write %s\n", qPrintable(options->writeConfig));
            return 1;
        }
    }
    return app.exec();
}
