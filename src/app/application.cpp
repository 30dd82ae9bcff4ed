#include "app/application.h"

#include "app/wiring.h"
#include "core/core.h"
#include "core/settings/deployment_settings.h"
#include "core/tables/screens.h"
#include "platform/browser.h"
#include "platform/clock.h"
#include "platform/device_description.h"
#include "platform/display.h"
#include "platform/http.h"
#include "platform/keychain.h"
#include "platform/permissions.h"
#include "platform/platform.h"
#include "platform/position.h"
#include "platform/private_files.h"
#include "platform/sound.h"
#include "platform/tween.h"

#include <QDir>
#include <QFileInfo>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <algorithm>
#include <cstdio>

namespace {

// An option that takes one value. The field points at the member of ApplicationOptions that
// receives it, and readsFile asks for the path to be checked after parsing, so a new row in the
// table needs no further parsing code.
struct ValuedOption {
    const char* flag;
    const char* value;
    QString ApplicationOptions::*field;
    bool readsFile;
    const char* help;
};

const ValuedOption valuedOptions[] = {
    {"--config", "FILE", &ApplicationOptions::configFile, true,
        "deployment settings in place of the bundled config/settings.json"},
    {"--data-dir", "DIR", &ApplicationOptions::dataDir, false, "where the local stores are kept"},
    {"--position", "FILE", &ApplicationOptions::positionFile, true, "plays the device position from an NMEA log"},
    {"--build-properties", "FILE", &ApplicationOptions::buildPropertiesFile, true,
        "reads the device's make and model from a build-properties file"},
};

} // namespace

QString applicationUsage(const QString& program)
{
    QString usage = QStringLiteral("Usage: %1 [options]\n").arg(program);
    for (const ValuedOption& option : valuedOptions)
        usage += QStringLiteral("  %1  %2\n")
                     .arg(QStringLiteral("%1 %2")
                              .arg(QLatin1String(option.flag), QLatin1String(option.value))
                              .leftJustified(24),
                         QLatin1String(option.help));
    // Help takes no value and so is not in the table; its line is added here, padded to the same
    // 24 columns.
    usage += QStringLiteral("  %1  prints this and exits\n").arg(QStringLiteral("--help").leftJustified(24));
    return usage;
}

// Gives nullopt and fills in the error at the first unknown option, missing value or unreadable
// file. The error pointer is written without a check and must not be null. An option given twice
// keeps its last value.
std::optional<ApplicationOptions> parseApplicationOptions(const QStringList& arguments, QString* error)
{
    ApplicationOptions options;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            // Parsing goes on after this, so an unknown option later in the line is still an
            // error.
            options.help = true;
            continue;
        }
        const ValuedOption* known = nullptr;
        for (const ValuedOption& option : valuedOptions)
            if (argument == QLatin1String(option.flag))
                known = &option;
        if (!known) {
            *error = QStringLiteral("Unknown option %1").arg(argument);
            return std::nullopt;
        }
        if (i + 1 >= arguments.size()) {
            *error = QStringLiteral("%1 needs a value").arg(argument);
            return std::nullopt;
        }
        // The next argument is the value whatever it looks like, and the increment keeps the loop
        // from reading it as an option.
        options.*known->field = arguments.at(++i);
    }
    // Asking for help skips the file checks, so the usage can be printed even when a path given
    // beside it does not exist.
    if (options.help)
        return options;
    // A mistyped file would otherwise be taken in silence, and the feature it feeds would just seem absent.
    for (const ValuedOption& option : valuedOptions) {
        const QString& path = options.*option.field;
        if (!option.readsFile || path.isEmpty())
            continue;
        const QFileInfo file(path);
        if (!file.isFile() || !file.isReadable()) {
            *error = QStringLiteral("%1: cannot read %2").arg(QLatin1String(option.flag), path);
            return std::nullopt;
        }
    }
    return options;
}

// Returns the exit code when the command line settles the run, 0 after printing the usage and 2
// after an error, or nullopt when the start should go on. The arguments must include the program
// name, since the search below begins after it.
std::optional<int> answerCommandLineEarly(int argc, char* argv[], const QString& program, const QString& usage)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Qt takes its own arguments (-platform NAME and the like) only once the application object exists.
    const bool qtArguments = std::any_of(arguments.begin() + 1, arguments.end(), [](const QString& argument) {
        // A single dash marks an argument as possibly Qt's. With "-platform offscreen" the parse
        // above fails on -platform, but the failure is not reported here and the start goes on.
        return argument.startsWith(QLatin1Char('-')) && !argument.startsWith(QLatin1String("--"))
            && argument != QLatin1String("-h");
    });
    QString error;
    const auto options = parseApplicationOptions(arguments, &error);
    if (options && options->help) {
        std::fputs(qPrintable(usage), stdout);
        return 0;
    }
    if (!options && !qtArguments) {
        std::fprintf(stderr, "%s: %s\n%s", qPrintable(program), qPrintable(error), qPrintable(usage));
        return 2;
    }
    return std::nullopt;
}

std::shared_ptr<const DeploymentSettings> loadApplicationSettings(const ApplicationOptions& options)
{
    const QString path = options.configFile.isEmpty() ? QString::fromLatin1(bundledSettingsPath) : options.configFile;
    return std::make_shared<const DeploymentSettings>(loadDeploymentSettingsFile(path));
}

// A folder named in the options wins, then the platform's place for application data, and last
// .corvane in the home folder when the platform has none.
QString applicationDataDir(const ApplicationOptions& options)
{
    if (!options.dataDir.isEmpty())
        return options.dataDir;
    QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (dir.isEmpty())
        dir = QDir::home().filePath(QStringLiteral(".corvane"));
    return dir;
}

namespace {

// Keeps the stage the size of the window's content.
void fitStage(QQuickWindow& window, Stage& stage)
{
    QQuickItem* content = window.contentItem();
    const auto fit = [&stage, content] { stage.setSize(content->size()); };
    // The stage is the context of both connections, so they end with it and never call into a
    // deleted stage.
    QObject::connect(content, &QQuickItem::widthChanged, &stage, fit);
    QObject::connect(content, &QQuickItem::heightChanged, &stage, fit);
    // The signals tell of changes only, so the size the window already has is applied here.
    fit();
}

} // namespace

Application::Application(const ApplicationOptions& options, std::shared_ptr<const DeploymentSettings> settings)
{
    m_clock = options.scripted ? std::make_unique<Clock>(Clock::Mode::Virtual, options.clockStartsAt)
                               : std::make_unique<Clock>(Clock::Mode::Real);
    m_tweens = std::make_unique<Tweens>(*m_clock);
    m_window = std::make_unique<QQuickWindow>();
    m_window->setTitle(QStringLiteral("Corvane"));
    m_window->resize(options.windowSize);
    m_window->setColor(Qt::black);
    m_stage = new Stage(m_window->contentItem());
    m_stage->setObjectName(QStringLiteral("stage"));
    fitStage(*m_window, *m_stage);
    m_stage->forceActiveFocus();
    m_symbols = std::make_unique<Symbols>();
    m_http = std::make_unique<HttpClient>();
    if (options.scripted) {
        auto browser = std::make_unique<RecordingBrowser>();
        // The typed pointer is taken before the ownership moves on, because m_browser knows the
        // object only by its general type. The position source and the sound player below are
        // handled alike.
        m_recordingBrowser = browser.get();
        m_browser = std::move(browser);
        auto position = std::make_unique<ManualPositionSource>();
        m_manualPosition = position.get();
        m_position = std::move(position);
    } else {
        m_browser = std::make_unique<Browser>();
        // Without a position file the source stays null, and platform.position is null too.
        if (!options.positionFile.isEmpty())
            m_position = std::make_unique<NmeaPositionSource>(options.positionFile);
    }
    // Must come after the choice of the position source: a missing source counts as unavailable.
    m_permissions = std::make_unique<DesktopPermissions>(m_position && m_position->available());
    if (options.scripted) {
        auto sound = std::make_unique<RecordingSoundPlayer>();
        m_recordingSound = sound.get();
        m_sound = std::move(sound);
    } else {
        m_sound = std::make_unique<SoundPlayer>();
    }
    m_device = std::make_unique<DesktopDeviceDescription>(options.buildPropertiesFile);
    // A scripted run must not touch the machine's keychain: its secrets live for the run only, as on a device
    // without a keychain.
    if (options.scripted)
        m_keychain = std::make_unique<MemoryKeychain>(false);
    else
        m_keychain = std::make_unique<SystemKeychain>(QStringLiteral("corvane"));

    m_platform = std::make_unique<Platform>();
    Platform& platform = *m_platform;
    platform.clock = m_clock.get();
    platform.tweens = m_tweens.get();
    platform.stage = m_stage;
    platform.symbols = m_symbols.get();
    platform.http = m_http.get();
    platform.browser = m_browser.get();
    platform.position = m_position.get();
    platform.permissions = m_permissions.get();
    platform.sound = m_sound.get();
    platform.device = m_device.get();
    // A keychain from the options takes the place of the one made above. It stays the caller's and
    // has to outlive the core.
    platform.keychain = options.keychain ? options.keychain : m_keychain.get();
    platform.dataDir = applicationDataDir(options);
    platform.dataFolderFault = options.dataFolderFault;
    makePrivateFolder(platform.dataDir);
    // The platform's own folder is ours alone, also where an earlier version made it readable by others.
    if (options.dataDir.isEmpty())
        narrowToOwner(platform.dataDir);

    // The core is built last, when the platform's pointers and data folder are all set.
    m_core = std::make_unique<Core>(platform, std::move(settings));
    wireApplication(*m_core);
}

Application::~Application()
{
    // The core's items live in the window; let them go before it.
    m_core.reset();
}

void Application::start()
{
    startApplication(*m_core);
}

void Application::show()
{
    m_window->show();
}

QString Application::screenLabel() const
{
    return QString::fromLatin1(screenEntry(m_core->navigation.screensList, m_core->navigation.currentScreen).label);
}
