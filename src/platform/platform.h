// The platform services the application runs on, made once by the program (or a test) and lent to Core.
#pragma once

#include <QString>

class Clock;
class Stage;
class Symbols;
class HttpClient;
class Browser;
class PositionSource;
class Permissions;
class SoundPlayer;
class Tweens;
class Keychain;
class DeviceDescription;

// What the data folder refuses to do. The application always runs with None; tests and the scripted user play a
// folder that is read-only or full, which a test process running as root cannot be given. Both fail every write
// alike: on a full disk SQLite cannot even make the journal a write begins with. Played as a read-only folder
// meets the stores: no file can be made nor its mode changed, and a file opened then can only be read.
enum class DataFolderFault { None, RefusesWrites };

struct Platform {
    Clock* clock = nullptr; // the one clock of timers, tweens and "today"
    Tweens* tweens = nullptr; // property tweens on that clock
    Stage* stage = nullptr; // the drawn display tree and its input
    Symbols* symbols = nullptr; // the library of drawn elements
    HttpClient* http = nullptr; // every request to the outside
    Browser* browser = nullptr; // hands addresses to the system's browser
    PositionSource* position = nullptr; // the device position, when a source is configured
    Permissions* permissions = nullptr; // runtime permissions of the operating system
    SoundPlayer* sound = nullptr; // short warning sounds
    Keychain* keychain = nullptr; // protected store of secrets
    DeviceDescription* device = nullptr; // operating system, version, model and brand
    QString dataDir; // folder of the local stores
    DataFolderFault dataFolderFault = DataFolderFault::None;
};
