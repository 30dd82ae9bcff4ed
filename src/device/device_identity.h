// The device's id and description as the servers are told them, and their reading at start-up.
#pragma once

#include "device/build_properties.h"

#include <QString>
#include <functional>

class DeviceDescription;

// The marker of a description field that could not be read; also refused as a stored device id.
QString notDetected();

struct DeviceState {
    QString udid;
    QString os = notDetected();
    QString osVersion = notDetected();
    QString brand = notDetected();
    QString model = notDetected();
    BuildProperties buildProperties;
};

// Fills os, osVersion, model and brand; without a platform description everything stays "not detected".
void deviceInfoGetData(
    DeviceState& device, const DeviceDescription* description, const std::function<void(const QString&)>& addToConsole);
