#include "flows/flow_fixture.h"

#include "core/settings/deployment_settings.h"
#include "drive/app_target.h"
#include "platform/clock.h"
#include "platform/http.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QThread>
#include <algorithm>
#include <pugixml.hpp>

// Only picks the paths inside the temporary folder. Nothing runs until a test calls start(), so it
// can still change members such as the folder fault first.
void FlowTest::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    m_dataDir = m_dir.filePath(QStringLiteral("data"));
    m_settingsFile = m_dir.filePath(QStringLiteral("settings.json"));
    m_logFile = m_dir.filePath(QStringLiteral("requests.jsonl"));
    m_clockFile = m_dir.filePath(QStringLiteral("clock"));
}

void FlowTest::TearDown()
{
    m_driver.reset();
    m_app.reset();
    if (m_standin) {
        m_standin->kill();
        m_standin->waitForFinished(3000);
    }
}

void FlowTest::startStandin(const StandinOptions& options)
{
    // The stand-in is built beside the tests; CORVANE_STANDIN may name another build of it.
    QString program = qEnvironmentVariable("CORVANE_STANDIN");
    // An unset variable and an empty one both read as empty, so either falls back to the program
    // beside the tests.
    if (program.isEmpty())
        program = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("corvane-standin"));
    ASSERT_TRUE(QFileInfo::exists(program)) << qPrintable(program);
    if (options.startsAt.isValid())
        m_now = options.startsAt;
    // The clock file has to exist before the process that is told to read it starts, and m_now
    // must already hold any start time from the options.
    shareClock();
    m_standin = std::make_unique<QProcess>();
    m_standin->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments{QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--write-config"),
        m_settingsFile, QStringLiteral("--log"), m_logFile, QStringLiteral("--clock-file"), m_clockFile};
    arguments += options.extra;
    m_standin->start(program, arguments);
    ASSERT_TRUE(m_standin->waitForStarted(5000));
    QElapsedTimer waited;
    waited.start();
    while (!(QFile::exists(m_settingsFile) && QFileInfo(m_settingsFile).size() > 0) && waited.elapsed() < 10000) {
        m_standin->waitForReadyRead(50);
        m_standin->readAllStandardOutput();
    }
    ASSERT_TRUE(QFileInfo(m_settingsFile).size() > 0) << "the stand-in wrote no settings";
}

void FlowTest::startApplication()
{
    ApplicationOptions options;
    options.configFile = m_settingsFile;
    options.dataDir = m_dataDir;
    options.scripted = true;
    // The keychain is lent by pointer and stays with the fixture, so what one application stores
    // there is still present for the next.
    options.keychain = m_lendKeychain ? &m_keychain : nullptr;
    options.dataFolderFault = m_folderFault;
    // A restarted application goes on from the moment the previous one stopped, not from the real
    // time.
    options.clockStartsAt = m_now;
    m_app = std::make_unique<Application>(options, loadApplicationSettings(options));
    // Before the first request can leave: whatever moved the clock since, the stand-in reads where it is now.
    QObject::connect(&m_app->http(), &HttpClient::sending, [this] { shareClock(); });
    shareClock();
    m_app->show();
    m_app->start();
    m_driver = std::make_unique<Driver>(driveTarget(*m_app));
    m_driver->settle();
}

void FlowTest::start(const StandinOptions& options)
{
    startStandin(options);
    startApplication();
}

void FlowTest::stopApplication()
{
    // The clock belongs to the application, so its time is saved before the application is
    // destroyed. now() and the next startApplication() rely on it.
    if (m_app)
        m_now = m_app->clock().now();
    m_driver.reset();
    m_app.reset();
}

QDateTime FlowTest::now() const
{
    return m_app ? m_app->clock().now() : m_now;
}

void FlowTest::shareClock()
{
    const QDateTime moment = now();
    if (moment == m_shared && QFile::exists(m_clockFile))
        return;
    QSaveFile file(m_clockFile);
    const bool written = file.open(QIODevice::WriteOnly)
        && file.write(moment.toString(Qt::ISODateWithMs).toLatin1()) > 0 && file.commit();
    ASSERT_TRUE(written) << "the clock file " << qPrintable(m_clockFile) << " cannot be written";
    m_shared = moment;
}

// A command can move the application's clock, as a wait does, so the new time is shared before the
// caller goes on.
QJsonObject FlowTest::run(const QString& command)
{
    const QJsonObject answer = m_driver->run(command);
    shareClock();
    return answer;
}

// A refused command is recorded as a failure with its answer, but the test carries on. Use run()
// where a refusal is acceptable.
QJsonObject FlowTest::step(const QString& command)
{
    const QJsonObject answer = run(command);
    EXPECT_TRUE(answer.value(QStringLiteral("ok")).toBool())
        << qPrintable(command) << " -> " << QJsonDocument(answer).toJson(QJsonDocument::Compact).constData();
    return answer;
}

QString FlowTest::screen()
{
    return run(QStringLiteral("dump")).value(QStringLiteral("screen")).toString();
}

QStringList FlowTest::texts()
{
    QStringList out;
    for (const QJsonValue& value : run(QStringLiteral("dump")).value(QStringLiteral("texts")).toArray())
        out.append(value.toString());
    return out;
}

// Matches a whole text exactly; showsPart() accepts a fragment.
bool FlowTest::showsText(const QString& text)
{
    return texts().contains(text);
}

// Reads the log afresh on each call, one JSON object per line, in the order logged. A log that
// cannot be opened gives an empty list, the same as no requests.
QList<QJsonObject> FlowTest::received() const
{
    QList<QJsonObject> out;
    QFile file(m_logFile);
    if (!file.open(QIODevice::ReadOnly))
        return out;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (!line.isEmpty())
            out.append(QJsonDocument::fromJson(line).object());
    }
    return out;
}

QList<QJsonObject> FlowTest::receivedOperation(const QString& label) const
{
    QList<QJsonObject> out;
    for (const QJsonObject& request : received()) {
        if (request.value(QStringLiteral("label")).toString() == label)
            out.append(request);
    }
    return out;
}

QJsonObject FlowTest::lastFields(const QString& label) const
{
    const QList<QJsonObject> requests = receivedOperation(label);
    return requests.isEmpty() ? QJsonObject() : requests.last().value(QStringLiteral("fields")).toObject();
}

// The index counts from zero: with one print logged, 0 reads it and 1 gives an empty string. The
// invoice travels as Base64 XML, and the text of its first "original" element is returned, empty
// if there is none.
QString FlowTest::printedOriginal(int print) const
{
    const QList<QJsonObject> prints = receivedOperation(QStringLiteral("create_invoice_for_print"));
    if (print >= prints.size())
        return {};
    const QJsonObject fields = prints.at(print).value(QStringLiteral("fields")).toObject();
    const QByteArray xml = QByteArray::fromBase64(fields.value(QStringLiteral("invoice")).toString().toLatin1());
    pugi::xml_document invoice;
    invoice.load_buffer(xml.constData(), size_t(xml.size()));
    return QString::fromUtf8(invoice.select_node("//original").node().child_value());
}

bool FlowTest::showsPart(const QString& part)
{
    const QStringList all = texts();
    return std::any_of(all.begin(), all.end(), [&part](const QString& each) { return each.contains(part); });
}

// Failure message text, such as "menu: Settings|OK".
std::string FlowTest::shown()
{
    return (screen() + QStringLiteral(": ") + texts().join(u'|')).toStdString();
}

// The shared helpers below go through here, so a test that sets m_stepsMayFail can use them
// without each refused command failing it.
QJsonObject FlowTest::act(const QString& command)
{
    return m_stepsMayFail ? run(command) : step(command);
}

void FlowTest::signIn(const Agent& agent)
{
    act(QStringLiteral("tap @username"));
    act(QStringLiteral("type ") + agent.user);
    act(QStringLiteral("tap @password"));
    act(QStringLiteral("type ") + agent.password);
    act(QStringLiteral("tap @account_code"));
    act(QStringLiteral("type ") + agent.account);
    if (agent.remember)
        act(QStringLiteral("tap @remember_me"));
    act(QStringLiteral("tap Вход"));
    // A first sign-in on this device greets the agent with a notice to set up the profile.
    if (showsText(bg(Label::FirstLoginConfigureProfile)))
        act(QStringLiteral("tap ") + bg(Label::Ok));
}

void FlowTest::signInWithDemo()
{
    act(QStringLiteral("tap @account_code"));
    act(QStringLiteral("type ") + Agent{}.account);
    act(QStringLiteral("tap @demo"));
    if (showsText(bg(Label::FirstLoginConfigureProfile)))
        act(QStringLiteral("tap ") + bg(Label::Ok));
}

void FlowTest::choose(const QString& row, const QString& choice)
{
    act(QStringLiteral("tap @") + row);
    act(QStringLiteral("tap ") + choice);
    act(QStringLiteral("tap @set"));
}

void FlowTest::chooseProfile(const Profile& profile)
{
    if (!m_stepsMayFail) {
        ASSERT_EQ(screen(), QStringLiteral("menu")) << shown();
    }
    act(QStringLiteral("tap @settings"));
    // A picker may lead on to the next (a store to its storage locations); back leads to the settings again.
    const auto backToSettings = [this] {
        // Presses back at most twice and stops once the settings screen, named "user", shows. With
        // no press needed it does nothing, so it is harmless after a picker that returned by
        // itself.
        for (int i = 0; i < 2 && screen() != QLatin1String("user"); ++i)
            act(QStringLiteral("key back"));
    };
    choose(QStringLiteral("company"), profile.company);
    backToSettings();
    if (profile.storageLocation.isEmpty()) {
        choose(QStringLiteral("store"), profile.store);
    } else {
        // A store's storage locations open from the icon beside its name.
        act(QStringLiteral("tap @store"));
        act(QStringLiteral("tap @next in ") + profile.store);
    }
    // The locations can be open for two reasons: the profile names one, or choosing the store led
    // there unasked. In the second case the entry for no storage location is taken, so the flow
    // does not stay stuck in the picker.
    if (!profile.storageLocation.isEmpty() || screen() == QLatin1String("storage_locations")) {
        act(QStringLiteral("tap ")
            + (profile.storageLocation.isEmpty() ? bg(Label::WithoutStorageLocation) : profile.storageLocation));
        act(QStringLiteral("tap @set"));
    }
    backToSettings();
    choose(QStringLiteral("affiliate"), profile.affiliate);
    backToSettings();
    for (const auto& [row, choice] : profile.more) {
        choose(row, choice);
        backToSettings();
    }
    act(QStringLiteral("key back"));
    if (!m_stepsMayFail) {
        ASSERT_EQ(screen(), QStringLiteral("menu")) << shown();
    }
}

void FlowTest::open(Label label, const QString& expected)
{
    act(QStringLiteral("tap ") + bg(label));
    act(QStringLiteral("wait 1000"));
    // An empty name skips the check, for entries whose resulting screen the caller tests itself.
    if (!expected.isEmpty()) {
        ASSERT_EQ(screen(), expected) << shown();
    }
}

void FlowTest::chooseClient(const QString& client)
{
    // Remembers the screen it was called from, so it works for any document with a client row and
    // checks that the choice returns there.
    const QString document = screen();
    act(QStringLiteral("tap @client"));
    ASSERT_EQ(screen(), QStringLiteral("clients")) << shown();
    act(QStringLiteral("tap @button_2"));
    act(QStringLiteral("tap ") + client);
    ASSERT_EQ(screen(), document) << shown();
}

void FlowTest::openProduct(const QString& product)
{
    act(QStringLiteral("tap @add"));
    act(QStringLiteral("tap ") + bg(Label::AllProducts));
    act(QStringLiteral("tap ") + product);
    ASSERT_EQ(screen(), QStringLiteral("product")) << shown();
}

void FlowTest::addByStepper(const QStringList& codes)
{
    step(QStringLiteral("tap @add"));
    step(QStringLiteral("wait 1500"));
    step(QStringLiteral("tap ") + bg(Label::AllProducts));
    step(QStringLiteral("wait 2500"));
    // One tap per entry, so a code listed twice is tapped twice. The products must be visible in
    // the full list by then, hence the waits before it.
    for (const QString& code : codes)
        step(QStringLiteral("tap @add in ") + code);
    step(QStringLiteral("key back"));
    step(QStringLiteral("wait 1500"));
    step(QStringLiteral("key back"));
    step(QStringLiteral("wait 2500"));
    ASSERT_EQ(screen(), QStringLiteral("open_order")) << shown();
}

void FlowTest::chooseDocumentType(const QString& type)
{
    step(QStringLiteral("tap @documentType"));
    step(QStringLiteral("wait 1500"));
    step(QStringLiteral("tap ") + type);
    step(QStringLiteral("tap @set"));
    step(QStringLiteral("wait 1500"));
}

// Expects the debt to be open already. A given amount is typed and set; without one, the payments
// button is tapped instead. Both ways end in the same confirmation.
void FlowTest::payOpenDebt(std::optional<QString> typed)
{
    if (typed) {
        step(QStringLiteral("type ") + *typed);
        step(QStringLiteral("tap @set"));
    } else {
        step(QStringLiteral("tap @payments"));
    }
    step(QStringLiteral("tap ") + bg(Label::Yes));
    step(QStringLiteral("wait 1500"));
}

void FlowTest::endRun()
{
    stopApplication();
    if (m_standin) {
        m_standin->kill();
        m_standin->waitForFinished(3000);
        m_standin.reset();
    }
    // Fresh names keep runs apart: after the first call the folder is "data-1" and the log
    // "requests-1.jsonl". The settings file must be new too, or startStandin() would take the old
    // one as a sign of readiness. The clock file keeps its name, and m_now carries the time over.
    const QString suffix = QStringLiteral("-%1").arg(++m_runs);
    m_dataDir = m_dir.filePath(QStringLiteral("data") + suffix);
    m_settingsFile = m_dir.filePath(QStringLiteral("settings%1.json").arg(suffix));
    m_logFile = m_dir.filePath(QStringLiteral("requests%1.jsonl").arg(suffix));
}
