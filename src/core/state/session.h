// The signed-in user's link to the servers: cache choice, business database and address, session id.
#pragma once

#include <QString>
#include <optional>

struct SessionState {
    bool cache = true;
    bool offline = false;
    std::optional<QString> offlineDataFileDate;
    QString database;
    std::optional<QString> aspDataControlUrl;
    QString aspDataControlSession;
    bool checkPermissions = false;
};
