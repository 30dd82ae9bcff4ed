// The device id: 32 upper-case hexadecimal characters made from the time and the platform's capability text.
#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

// The clock is read twice, as the two time fields of the id are taken one after the other.
QString udidCreate(const std::function<qint64()>& msSinceEpoch, const QString& capabilityText);

// A stored id is kept unless it is missing, empty or the "not detected" marker.
bool udidUsable(const std::optional<QString>& stored);
