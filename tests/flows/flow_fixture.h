// A whole application worked by the scripted user against the stand-in servers, started as their own process.
#pragma once

#include "app/application.h"
#include "drive/driver.h"
#include "platform/keychain.h"

#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

struct StandinOptions {
    QStringList extra; // e.g. {"--switches", "27=1"}
};

class FlowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the stand-in (once per test) and the application on a data folder that survives restarts.
    void startStandin(const StandinOptions& options = {});
    void startApplication();
    // Ends the application as a killed process would: nothing is written on the way out.
    void stopApplication();

    // Runs one driver command and answers what it reports.
    QJsonObject run(const QString& command);
    // Runs a command that must succeed.
    QJsonObject step(const QString& command);
    QString screen();
    QStringList texts();
    bool showsText(const QString& text);
    // The requests the stand-in received since the start, one JSON object a line.
    QList<QJsonObject> received() const;
    QList<QJsonObject> receivedOperation(const QString& label) const;

    QTemporaryDir m_dir;
    QString m_dataDir;
    QString m_settingsFile;
    QString m_logFile;
    // The device's keychain, which outlives each run of the application.
    MemoryKeychain m_keychain;
    std::unique_ptr<QProcess> m_standin;
    std::unique_ptr<Application> m_app;
    std::unique_ptr<Driver> m_driver;
};
