// A whole application worked by the scripted user against the stand-in servers, started as their own process.
#pragma once

#include "app/application.h"
#include "core/texts/labels.h"
#include "core/texts/messages.h"
#include "drive/driver.h"
#include "languages/languages.h"
#include "platform/keychain.h"

#include <QDateTime>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// The moment every flow starts at unless it names its own: a Tuesday, the day the tour shows.
inline const QDateTime flowStartsAt = QDateTime(QDate(2026, 12, 29), QTime(10, 0));

struct StandinOptions {
    QStringList extra; // e.g. {"--switches", "27=1"}
    // The moment the stand-in and the application start at, for a flow that needs a weekday, a month's end or a
    // year's end; invalid, the fixture's `m_now`.
    QDateTime startsAt;
};

// The flows are worked in Bulgarian, the language a fresh installation starts in.
inline QString bg(Label label)
{
    return labelText(label, languageIndex(Language::Bulgarian));
}

inline QString bgInfo(Message message)
{
    return messageText(message, languageIndex(Language::Bulgarian)).info;
}

// Who signs in on the login screen: the demo agent unless a flow names another.
struct Agent {
    QString user = QStringLiteral("demo");
    QString password = QStringLiteral("kavir47");
    QString account = QStringLiteral("DEMO");
    bool remember = false;
};

// The agent's other store, whose lines carry store 201 and which has shelves to choose from.
inline const QString sofiaStore = QStringLiteral("Склад София - Илиянци");

// What the settings are set to before the menu opens documents: a company, a store (with a storage location where
// the store has them, none unless one is named) and an affiliate, then any further rows by name and choice.
struct Profile {
    QString company = QStringLiteral("Вантор Трейд & Ко ООД");
    QString store = QStringLiteral("Склад Пловдив & Тракия");
    QString storageLocation;
    QString affiliate = QStringLiteral("Клон София");
    std::vector<std::pair<QString, QString>> more;
};

class FlowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the stand-in (once per test) and the application on a data folder that survives restarts. Both run on
    // one clock, the application's virtual one: it starts at `m_now` and the stand-in reads it from the clock file,
    // written before each request leaves and after each command. A restarted application goes on from where the
    // clock had got to.
    void startStandin(const StandinOptions& options = {});
    void startApplication();
    // Both, the application on its login screen.
    void start(const StandinOptions& options = {});
    // Ends the application as its exit does: nothing of its own is written on the way out, only what still waits
    // for its write gets its last try (a killed process would lose that too).
    void stopApplication();
    // The application's clock: the moment, and its day.
    QDateTime now() const;
    QDate today() const { return now().date(); }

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
    // The fields of the last request of an operation, empty when none came.
    QJsonObject lastFields(const QString& label) const;
    // The original mark of the invoice the stand-in was given to print at the `print`-th time (from 0): "true" for
    // the original, "false" for a copy.
    QString printedOriginal(int print) const;
    // Any shown text holding `part`.
    bool showsPart(const QString& part);
    // The screen and its texts, for a failure's message.
    std::string shown();

    // The steps most flows begin with. Each command must succeed, unless m_stepsMayFail lets a flow against spoilt
    // answers go on past one that did not.
    void signIn(const Agent& agent = {});
    // The login screen's demo button, after typing the agent's account code: it fills in the demo user.
    void signInWithDemo();
    // From the menu through the settings and back to the menu.
    void chooseProfile(const Profile& profile = {});
    // Taps the row named `row`, then `choice` on its picker, and sets it.
    void choose(const QString& row, const QString& choice);
    // Taps a row by its text and lets the answer and the slide come in; `expected` names the screen it must open.
    void open(Label label, const QString& expected = {});
    // The client picker of the document on screen: every client's tab, the client, and back on the document.
    void chooseClient(const QString& client);
    // From the add icon of the document on screen, through the whole catalogue, to a product's screen.
    void openProduct(const QString& product);
    // Each code's row of all products gets one step up of its quantity; back on the order its lines are priced.
    void addByStepper(const QStringList& codes);
    // The document type picker of the document on screen: the type chosen and set.
    void chooseDocumentType(const QString& type);
    // Ends the application and the stand-in; the next start begins on fresh files.
    void endRun();
    // On the open debt's screen: pays the typed part, or the whole balance, and confirms.
    void payOpenDebt(std::optional<QString> typed);

    QTemporaryDir m_dir;
    QString m_dataDir;
    QString m_settingsFile;
    QString m_logFile;
    // The device's keychain, which outlives each run of the application; without it lent (a device with no
    // keychain) each run keeps its secrets for itself.
    MemoryKeychain m_keychain;
    bool m_lendKeychain = true;
    // What the data folder refuses from the next start of the application on (see DataFolderFault).
    DataFolderFault m_folderFault = DataFolderFault::None;
    std::unique_ptr<QProcess> m_standin;
    std::unique_ptr<Application> m_app;
    std::unique_ptr<Driver> m_driver;
    bool m_stepsMayFail = false;
    // Where the clocks start, and, while no application runs, where they stand.
    QDateTime m_now = flowStartsAt;

private:
    QJsonObject act(const QString& command);
    // Puts the application's moment into the clock file the stand-in reads.
    void shareClock();
    QString m_clockFile;
    QDateTime m_shared;
    int m_runs = 0;
};
