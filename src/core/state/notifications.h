// The notifications poll: its timer, the request in flight, the last answer and a waiting warning.
#pragma once

#include "platform/clock.h"
#include "platform/http.h"

#include <QString>
#include <memory>
#include <optional>
#include <pugixml.hpp>

struct NotificationsState {
    HttpLoader checkingNotificationsLoader;
    TimerHandle checkingNotificationsTimer;
    bool checkingNotificationsStarted = false;
    std::optional<QString> checkingNotificationsType;
    std::unique_ptr<pugi::xml_document> checkingNotificationsXML;
    bool newNotifications = false;
};
