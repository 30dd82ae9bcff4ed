// Facts of this installation and run that outlive any login: stored version, update address, platform support.
#pragma once

#include <QString>

struct ApplicationState {
    int sharedObjectAppVersionNumber = 0;
    QString updateUrl;
    bool anesSupport = false;
};
