// The signals by which a desktop session, a service manager or a terminal ends a program, seen from outside: the
// application ends as its own exit does, and what waited for its write is found at the next start.
#include "core/texts/labels.h"
#include "core/texts/messages.h"
#include "languages/languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// The programs under test are looked for beside the test binary, so they must be built into the
// same folder.
QString program(const char* name)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(name));
}

// Started with the three signals at their default, whatever the test runner was given, or with SIGHUP ignored as
// nohup starts a program.
void startWithSignals(QProcess& process, bool hangupIgnored)
{
    // The modifier runs in the child between fork and exec, so it may call only async-signal-safe
    // functions. Ignored signals and the blocked mask survive exec: that is how the state set here
    // reaches the program, and how the runner's own state would get in without it. It must be
    // installed before the process is started.
    process.setChildProcessModifier([hangupIgnored] {
        for (const int signal : {SIGTERM, SIGINT, SIGHUP})
            std::signal(signal, SIG_DFL);
        // Comes after the loop, which would otherwise put SIGHUP back to its default.
        if (hangupIgnored)
            std::signal(SIGHUP, SIG_IGN);
        // A signal the runner had blocked would stay pending in the child instead of ending it, so
        // the mask is emptied.
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
    });
}

// The signals go out in order with no wait between them, and an empty list sends nothing. The
// process must be running: processId() is 0 otherwise, and kill with 0 addresses the test's own
// process group.
void send(QProcess& process, const std::vector<int>& sent)
{
    for (const int signal : sent)
        ASSERT_EQ(::kill(pid_t(process.processId()), signal), 0);
}

// ---- The scripted user against the stand-in: a change that waited for its write ----

class EndingSignalsDrive : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        const QString settings = m_dir.filePath(QStringLiteral("settings.json"));
        m_config = settings;
        m_standin.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_standin.start(program("corvane-standin"),
            {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--write-config"), settings,
                QStringLiteral("--now"), QStringLiteral("2026-12-29T10:00:00")});
        ASSERT_TRUE(m_standin.waitForStarted(5000));
        QElapsedTimer waited;
        waited.start();
        while (QFileInfo(settings).size() == 0 && waited.elapsed() < 10000) {
            m_standin.waitForReadyRead(50);
            m_standin.readAllStandardOutput();
        }
        ASSERT_GT(QFileInfo(settings).size(), 0) << "the stand-in wrote no settings";
    }

    void TearDown() override
    {
        m_standin.kill();
        m_standin.waitForFinished(3000);
    }

    // The caller owns the process, and destroying a QProcess that still runs kills it. A failed
    // start is reported but the pointer is returned all the same, so the commands that follow fail
    // too.
    std::unique_ptr<QProcess> startDrive(const QString& dataDir)
    {
        auto drive = std::make_unique<QProcess>();
        drive->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        startWithSignals(*drive, false);
        drive->start(
            program("corvane-drive"), {QStringLiteral("--config"), m_config, QStringLiteral("--data-dir"), dataDir});
        EXPECT_TRUE(drive->waitForStarted(5000));
        return drive;
    }

    // The scripted user's answer to one command; an empty object when none came.
    static QJsonObject run(QProcess& drive, const QString& command)
    {
        // One line goes out and one line of JSON comes back. Lines already buffered are taken
        // first; waitForReadyRead gives false on a timeout or when the program has ended. The
        // empty object returned then has no "ok", so step reports it as a failure.
        drive.write(command.toUtf8() + '\n');
        while (!drive.canReadLine())
            if (!drive.waitForReadyRead(30000))
                return {};
        return QJsonDocument::fromJson(drive.readLine()).object();
    }

    // An entry must equal the text as a whole: "Settings" is not found inside a longer sentence.
    static bool shows(const QJsonObject& answer, const QString& text)
    {
        return answer.value(QStringLiteral("texts")).toArray().contains(text);
    }

    // A command that is not answered with ok fails the test without stopping it, and the answer is
    // handed on for the caller to look at.
    static QJsonObject step(QProcess& drive, const QString& command)
    {
        const QJsonObject answer = run(drive, command);
        EXPECT_TRUE(answer.value(QStringLiteral("ok")).toBool())
            << qPrintable(command) << " -> " << QJsonDocument(answer).toJson(QJsonDocument::Compact).constData();
        return answer;
    }

    // Signs the demo agent in; answers the screen it came to.
    static QJsonObject signIn(QProcess& drive)
    {
        step(drive, QStringLiteral("now 2026-12-29T10:00:00"));
        for (const char* command :
            {"tap @username", "type demo", "tap @password", "type kavir47", "tap @account_code", "type DEMO"})
            step(drive, QString::fromLatin1(command));
        QJsonObject answer = step(drive, QStringLiteral("tap Вход"));
        const QString firstLogin = labelText(Label::FirstLoginConfigureProfile, languageIndex(Language::Bulgarian));
        // The message is confirmed only when it shows, so one routine signs in both on a fresh
        // folder and on one used before. Without it the answer to the login tap already holds the
        // screen.
        if (shows(answer, firstLogin))
            answer = step(drive, QStringLiteral("tap ") + labelText(Label::Ok, languageIndex(Language::Bulgarian)));
        return answer;
    }

    // Holds the settings file and one data folder per case. It is declared before m_standin and so
    // removed after that process object is gone.
    QTemporaryDir m_dir;
    QString m_config;
    QProcess m_standin;
};

struct DriveCase {
    const char* name;
    std::vector<int> sent;
    bool kept; // the change that waited is found at the next start
};

TEST_F(EndingSignalsDrive, EachSignalEndsItAsItsExitDoesAndTheChangeThatWaitedIsStored)
{
    const DriveCase cases[] = {
        {"SIGTERM", {SIGTERM}, true},
        {"SIGINT", {SIGINT}, true},
        {"SIGHUP", {SIGHUP}, true},
        {"all three at once, the others while it ends", {SIGTERM, SIGINT, SIGHUP}, true},
        // Nothing of the program runs on the way out: the change never reached the file before the signal.
        {"SIGKILL", {SIGKILL}, false},
    };
    // The refusal is looked for in English because it comes after English has been chosen,
    // although the session began in Bulgarian.
    const QString notSaved = messageText(Message::SettingsNotSaved, languageIndex(Language::English)).info;
    for (const DriveCase& each : cases) {
        SCOPED_TRACE(each.name);
        // A folder for each case keeps them apart: the English stored by one would break the
        // Bulgarian taps of the next.
        const QString data = m_dir.filePath(QString::fromLatin1(each.name));
        {
            // The block destroys this process object before the next start on the same folder.
            const auto drive = startDrive(data);
            ASSERT_EQ(signIn(*drive).value(QStringLiteral("screen")).toString(), QStringLiteral("menu"));
            // Writes are refused before the language is changed. Otherwise the change could be
            // stored at once, and finding it later would say nothing about the signal.
            step(*drive, QStringLiteral("storage refuses-writes"));
            step(*drive, QStringLiteral("tap Настройки"));
            step(*drive, QStringLiteral("tap Език"));
            step(*drive, QStringLiteral("tap English"));
            ASSERT_TRUE(shows(step(*drive, QStringLiteral("tap @set")), notSaved)) << "the write was not refused";
            step(*drive, QStringLiteral("tap OK"));
            // Writes are taken again, and nothing has written since.
            step(*drive, QStringLiteral("storage writable"));
            // No command goes between the storage becoming writable and the signal, so a stored
            // change must come from the way out.
            send(*drive, each.sent);
            ASSERT_TRUE(drive->waitForFinished(20000)) << "still running after the signal";
            if (each.kept) {
                // QProcess reports CrashExit for a process that a signal ended. NormalExit with
                // code 0 therefore shows that the program took the signal and left by itself.
                EXPECT_EQ(drive->exitStatus(), QProcess::NormalExit);
                EXPECT_EQ(drive->exitCode(), 0);
            } else {
                EXPECT_EQ(drive->exitStatus(), QProcess::CrashExit);
            }
        }
        const auto next = startDrive(data);
        const QJsonObject menu = signIn(*next);
        EXPECT_EQ(menu.value(QStringLiteral("screen")).toString(), QStringLiteral("menu"));
        // The menu's language tells whether the change was stored. Both words are checked, so a
        // menu showing neither or both fails as well.
        EXPECT_EQ(shows(menu, QStringLiteral("Settings")), each.kept)
            << QJsonDocument(menu).toJson(QJsonDocument::Compact).constData();
        EXPECT_EQ(shows(menu, QStringLiteral("Настройки")), !each.kept);
        // Closing its input is how the scripted user is told to end, here without any signal.
        next->closeWriteChannel();
        EXPECT_TRUE(next->waitForFinished(20000));
    }
}

// ---- The application itself ----

struct ApplicationCase {
    const char* name;
    bool hangupIgnored; // started as nohup starts a program
    // Sent before the ending signals, and the application must still run a second later.
    std::vector<int> ignored; // sent first: the application runs on
    std::vector<int> ending;
};

TEST(EndingSignals, EachSignalEndsTheApplicationAsItsExitDoesAndOneItsStarterIgnoredStaysIgnored)
{
    const ApplicationCase cases[] = {
        {"SIGTERM", false, {}, {SIGTERM}},
        {"SIGINT", false, {}, {SIGINT}},
        {"SIGHUP", false, {}, {SIGHUP}},
        {"SIGTERM twice", false, {}, {SIGTERM, SIGTERM}},
        {"SIGHUP under nohup, then SIGTERM", true, {SIGHUP}, {SIGTERM}},
    };
    QTemporaryDir dir;
    for (const ApplicationCase& each : cases) {
        SCOPED_TRACE(each.name);
        const QString data = dir.filePath(QString::fromLatin1(each.name));
        QProcess application;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The offscreen platform and the software renderer let the application run without a
        // display or a graphics card.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        application.setProcessEnvironment(environment);
        application.setProcessChannelMode(QProcess::ForwardedChannels);
        startWithSignals(application, each.hangupIgnored);
        application.start(program("corvane"), {QStringLiteral("--data-dir"), data});
        ASSERT_TRUE(application.waitForStarted(5000));
        // The signals are taken before the store opens, so a store on disk says they are.
        const QString store = QDir(data).filePath(QStringLiteral("corvane.settings"));
        QElapsedTimer waited;
        waited.start();
        // The short waitForFinished is the pause between looks at the file and also lets QProcess
        // notice an early end, so a program that fails to start does not hold the test for the
        // full 20 seconds.
        while (!QFile::exists(store) && application.state() == QProcess::Running && waited.elapsed() < 20000)
            application.waitForFinished(20);
        ASSERT_TRUE(QFile::exists(store)) << "the application did not come up";
        send(application, each.ignored);
        // Here false is the good result: the second passed and the program was still running.
        // Cases that ignore nothing skip this wait.
        if (!each.ignored.empty()) {
            EXPECT_FALSE(application.waitForFinished(1000)) << "ended on a signal its starter ignored";
        }
        send(application, each.ending);
        ASSERT_TRUE(application.waitForFinished(20000)) << "still running after the signal";
        EXPECT_EQ(application.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(application.exitCode(), 0);
    }
}

} // namespace
