// The application's command line: --help, every option, and a refused argument or unreadable file named at once.
#include "app/application.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ApplicationOptions, ReadsEveryOptionAndHelp)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("present"));
    // An empty file will do, since the test needs a path that can be read and not any content. It
    // is closed before the parser sees it.
    QFile make(file);
    ASSERT_TRUE(make.open(QIODevice::WriteOnly));
    make.close();
    QString error;
    const auto options = parseApplicationOptions({"corvane", "--config", file, "--data-dir", dir.filePath("data"),
                                                     "--position", file, "--build-properties", file},
        &error);
    // Stops the test on a refusal, because the lines below look into the result.
    ASSERT_TRUE(options) << qPrintable(error);
    EXPECT_EQ(options->configFile, file);
    EXPECT_EQ(options->dataDir, dir.filePath("data"));
    EXPECT_EQ(options->positionFile, file);
    EXPECT_EQ(options->buildPropertiesFile, file);
    EXPECT_FALSE(options->help);

    const auto help = parseApplicationOptions({"corvane", "--help"}, &error);
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->help);
    const QString usage = applicationUsage(QStringLiteral("corvane"));
    // Ties the usage text to the options: one that is parsed but left out of the help fails here
    // by name.
    for (const char* option : {"--config", "--data-dir", "--position", "--build-properties", "--help"})
        EXPECT_TRUE(usage.contains(QLatin1String(option))) << option;
}

TEST(ApplicationOptions, RefusesWhatCannotBeUsed)
{
    QTemporaryDir dir;
    // The path is named but never created, inside a fresh folder, so it is sure to be missing.
    const QString missing = dir.filePath(QStringLiteral("positions.nmea"));
    const struct {
        QStringList arguments;
        const char* error;
    } cases[] = {
        {{"--verbose"}, "Unknown option --verbose"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--position", missing}, "--position: cannot read "},
        {{"--build-properties", missing}, "--build-properties: cannot read "},
        {{"--config", missing}, "--config: cannot read "},
        // A folder is no file to read.
        {{"--position", dir.path()}, "--position: cannot read "},
    };
    for (const auto& c : cases) {
        // A new string for each case, so a message left by the one before cannot pass for this
        // one.
        QString error;
        EXPECT_FALSE(parseApplicationOptions(QStringList{"corvane"} + c.arguments, &error)) << c.error;
        EXPECT_TRUE(error.startsWith(QLatin1String(c.error))) << qPrintable(error);
        // The cases with two arguments are an option and a path. Their message has a fixed start
        // and must end with that path, while the text between them is left open.
        if (c.arguments.size() == 2) {
            EXPECT_TRUE(error.endsWith(c.arguments.last())) << "names the file: " << qPrintable(error);
        }
    }
}
