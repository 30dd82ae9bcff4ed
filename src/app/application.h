// The running application: its platform services, its window and its Core, wired together once.
#pragma once

#include "platform/platform.h"

#include <QDateTime>
#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QQuickWindow;
class Clock;
class Tweens;
class Stage;
class Symbols;
class HttpClient;
class Browser;
class RecordingBrowser;
class PositionSource;
class ManualPositionSource;
class Permissions;
class SoundPlayer;
class RecordingSoundPlayer;
class DeviceDescription;
class Keychain;
class Keychain;
struct Platform;
struct Core;
struct DeploymentSettings;

struct ApplicationOptions {
    QString configFile; // empty: the settings bundled with the build
    QString dataDir; // empty: the platform's folder for application data
    QString positionFile; // an NMEA log that plays the device position; empty: no position source
    QString buildPropertiesFile; // a build-properties file that describes the device; empty: none
    bool help = false; // --help: print the usage and start nothing
    // Worked by a script rather than a person: a virtual clock, a browser that only records, a position set by hand.
    bool scripted = false;
    // Scripted only: the moment the virtual clock starts at; invalid, the real time.
    QDateTime clockStartsAt;
    QSize windowSize{540, 960};
    // What the data folder refuses, played by tests and the scripted user (see DataFolderFault).
    DataFolderFault dataFolderFault = DataFolderFault::None;
    // A keychain lent by the caller in place of the machine's, outliving the application (as the system's does
    // across restarts); tests use it.
    Keychain* keychain = nullptr;
};

// Reads --config FILE, --data-dir DIR, --position FILE, --build-properties FILE and --help; other arguments, and a
// named file that cannot be read, are refused with the reason in `error`.
std::optional<ApplicationOptions> parseApplicationOptions(const QStringList& arguments, QString* error);
// The options, one a line, for --help and beside a refused argument.
QString applicationUsage(const QString& program);
// Answers --help and refuses a mistaken command line before the window system is reached, so that both work on a
// machine with no display; returns the exit status to end with, or nothing to go on.
std::optional<int> answerCommandLineEarly(int argc, char* argv[], const QString& program, const QString& usage);

// The folder of the local stores: the one the options name, else the platform's folder for application data.
QString applicationDataDir(const ApplicationOptions& options);

// Loads the deployment settings the options name; throws SettingsError naming the key at fault.
std::shared_ptr<const DeploymentSettings> loadApplicationSettings(const ApplicationOptions& options);

class Application {
public:
    Application(const ApplicationOptions& options, std::shared_ptr<const DeploymentSettings> settings);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Brings the application to its login screen; the stage stays empty until the local stores are open.
    void start();
    void show();

    Core& core() { return *m_core; }
    QQuickWindow& window() { return *m_window; }
    Clock& clock() { return *m_clock; }
    Tweens& tweens() { return *m_tweens; }
    Stage& stage() { return *m_stage; }
    HttpClient& http() { return *m_http; }
    // Present only when scripted.
    RecordingBrowser* recordingBrowser() const { return m_recordingBrowser; }
    ManualPositionSource* manualPosition() const { return m_manualPosition; }
    RecordingSoundPlayer* recordingSound() const { return m_recordingSound; }
    // The label of the screen shown, from the screen table.
    QString screenLabel() const;

private:
    std::unique_ptr<Clock> m_clock;
    std::unique_ptr<Tweens> m_tweens;
    std::unique_ptr<QQuickWindow> m_window;
    Stage* m_stage = nullptr; // owned by the window's content item
    std::unique_ptr<Symbols> m_symbols;
    std::unique_ptr<HttpClient> m_http;
    std::unique_ptr<Browser> m_browser;
    RecordingBrowser* m_recordingBrowser = nullptr;
    std::unique_ptr<PositionSource> m_position;
    ManualPositionSource* m_manualPosition = nullptr;
    std::unique_ptr<Permissions> m_permissions;
    std::unique_ptr<SoundPlayer> m_sound;
    RecordingSoundPlayer* m_recordingSound = nullptr;
    std::unique_ptr<DeviceDescription> m_device;
    std::unique_ptr<Keychain> m_keychain;
    std::unique_ptr<Platform> m_platform;
    std::unique_ptr<Core> m_core;
};
