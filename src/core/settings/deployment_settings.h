// The values a deployment chooses: server addresses, the scrambling key, action codes, configured accounts and
// users, demo credentials and the build switches, read from one JSON file.
#pragma once

#include "core/tables/operations.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <stdexcept>

// A settings file that cannot be used; the message names the key at fault.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DemoCredentials {
    QString username;
    QString password;
};

// Action codes of requests sent beside the operations table.
struct ServiceActionCodes {
    QString allProductsAlternative; // the all-products request while the account asks for its second code
    QString errorReport;
    QString editedClientNotice;
    QString editedObjectNotice;
    QString notificationsCheck;
    QString notificationsSetReceived;
};

// The talmuth account: its code, its two own stores, and the client and object its transfers are priced for.
struct TalmuthAccount {
    QString code;
    std::array<QString, 2> storeIds;
    QString transferClientId;
    QString transferObjectId;
};

// The account whose orders list one document type with its net amount instead of net with VAT.
struct NetAmountDocumentAccount {
    QString code;
    QString documentTypeId;
};

// Account codes with behaviour of their own. An empty code matches no account.
struct ConfiguredAccounts {
    TalmuthAccount talmuth;
    QString norvast;
    QString quenby;
    QString banner; // sees the welcome banner on the main menu once per login
    QString collapsedLines; // the open order lists its lines on screens of their own
    NetAmountDocumentAccount netAmountDocument;
};

struct DeploymentSettings {
    QString configurationServerUrl;
    QString fiscalServiceUrl;
    QString makerWebsiteUrl; // opened by the login screen's logo
    QString mapSearchUrl; // followed by "?q=" and the place searched for
    QString encryptKey;
    bool pos = false;
    bool n18 = false;
    bool debugMode = false; // lets the debug presets write to the developer console
    DemoCredentials demo;
    std::array<QString, operationCount> actionCodes; // empty for the fiscal-printer rows
    ServiceActionCodes serviceActionCodes;
    ConfiguredAccounts accounts;
    QStringList visitUsers; // always get the Visit entries, compared exactly
    QString uniqueObjectsUser; // gets the unique-objects line of the orders totals, compared ignoring case

    const QString& actionCode(Operation operation) const { return actionCodes.at(static_cast<std::size_t>(operation)); }
};

// Reads and checks a settings file; throws SettingsError naming the first missing or malformed key.
DeploymentSettings loadDeploymentSettings(const QByteArray& json);

// Reads a settings file from disk or from the resources (":/config/settings.json" is the bundled one).
DeploymentSettings loadDeploymentSettingsFile(const QString& path);

inline constexpr const char* bundledSettingsPath = ":/config/settings.json";

// The account code typed at login is the configured one, ignoring case; an empty configured code matches none.
bool isConfiguredAccount(const QString& configuredCode, const QString& accountCode);
