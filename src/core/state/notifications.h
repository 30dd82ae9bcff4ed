// The notifications poll: its timer, the request in flight, the last answer and a waiting warning.
#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <pugixml.hpp>

struct NotificationsState {
    std::shared_ptr<void> checkingNotificationsLoader;
    std::shared_ptr<void> checkingNotificationsTimer;
    bool checkingNotificationsStarted = false;
    std::optional<QString> checkingNotificationsType;
    std::unique_ptr<pugi::xml_document> checkingNotificationsXML;
    bool newNotifications = false;
};
