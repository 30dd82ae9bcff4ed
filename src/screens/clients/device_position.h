// Reading the device position once for a visit stamp or an object's address, and turning a typed address into one.
#pragma once

#include <QGeoCoordinate>
#include <QString>

struct Core;

// What a settled position goes on to.
enum class GpsLocationUse { Object, Visit };

// The confirmation before the position is read, with the permission check behind its Yes; on a device without
// position it only says so.
void gpsLocationAsk(Core& core);
void gpsLocationEnable(Core& core);
void gpsLocationUpdate(Core& core, QGeoCoordinate fix);
void gpsLocationSet(Core& core, GpsLocationUse use);
void gpsLocationDisable(Core& core);
void gpsLocationGetByAddress(Core& core);

// A latitude or longitude as the shortest decimal text that reads back to the same value.
QString gpsCoordinateText(double value);
