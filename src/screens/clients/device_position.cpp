/*
 * Runs one position reading from confirmation to result. Asking leads through the permission check
 * to enabling, which starts the source; each fix is then written to the open form or visit, and
 * the first one also starts a short wait. When the wait ends, the source is stopped, the values
 * are saved and the next step follows. The token in core.position.gpsLocation marks a reading as
 * running, and disabling ends it at any point.
 */
#include "screens/clients/device_position.h"

#include "core/core.h"
#include "core/helpers.h"
#include "core/permissions.h"
#include "platform/position.h"
#include "server/operation_loader.h"
#include "server/settings_store.h"
#include "ui/console.h"
#include "ui/dialogs.h"
#include "ui/loading_screen.h"
#include "ui/navigation.h"

namespace {

// Fixes keep arriving this long after the first one; the last of them is kept.
constexpr qint64 settleMs = 3000;

bool on(const Core& core, Screen screen)
{
    return core.navigation.currentScreen == screen;
}

// Each fix overwrites the one before, in memory only; gpsLocationSet saves the last. An edited
// object has rows of its own.
void writeObjectFix(Core& core, QGeoCoordinate fix)
{
    const bool edit = on(core, Screen::EditObject);
    VatParametersList& fields = core.clientAdmin.vatParametersList;
    vatParameter(fields, edit ? VatField::EditLocationGpsLatitude : VatField::LocationGpsLatitude).value
        = gpsCoordinateText(fix.latitude());
    vatParameter(fields, edit ? VatField::EditLocationGpsLongitude : VatField::LocationGpsLongitude).value
        = gpsCoordinateText(fix.longitude());
}

// timeType, set when the stamp row was confirmed, picks the start or the end. The time is renewed
// with each fix, so the stamp carries the time of the last fix, not of the tap.
void writeVisitFix(Core& core, QGeoCoordinate fix)
{
    VisitDocument& visit = core.documents.openVisit;
    const QDateTime now = currentDateTime(core);
    const QString position = gpsCoordinateText(fix.latitude()) + u',' + gpsCoordinateText(fix.longitude());
    if (visit.timeType == QLatin1String("start")) {
        visit.startTime = now;
        visit.startGpsCoordinates = position;
    } else if (visit.timeType == QLatin1String("end")) {
        visit.endTime = now;
        visit.endGpsCoordinates = position;
    }
}

// The flag lets only the first fix start the wait. With fixes at 0, 1 and 2.5 seconds the reading
// ends at 3 seconds and keeps the one from 2.5.
void settleOnce(Core& core, GpsLocationUse use)
{
    if (core.position.gpsLocationUpdated)
        return;
    core.position.gpsLocationUpdated = true;
    if (core.platform.clock)
        core.position.gpsLocationSettle
            = core.platform.clock->after(settleMs, [&core, use] { gpsLocationSet(core, use); });
}

} // namespace

QString gpsCoordinateText(double value)
{
    // QString::number uses a point whatever the locale, which keeps the comma free to separate the
    // two values of a visit position.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

void gpsLocationAsk(Core& core)
{
    Permissions* permissions = core.platform.permissions;
    if (!permissions || !permissions->facilityAvailable(PermissionFacility::Position)) {
        errorScreenBuild(core, Message::DeviceNotSupported);
        return;
    }
    warningScreenBuild(core, Message::DetermineLocation,
        [&core] { permissionsConfigure(core, positionPermissionRequest(core, [&core] { gpsLocationEnable(core); })); });
}

void gpsLocationEnable(Core& core)
{
    consoleLine(core, QStringLiteral("GPS location: enable"));
    loadingScreenBuild(core, false, true);
    // Without this reset a second reading would never start its wait, as the flag is still set
    // from the first.
    core.position.gpsLocationUpdated = false;
    PositionSource* source = core.platform.position;
    if (!source || !source->available()) {
        // Position switched off or not allowed: the dialog takes the loading screen away.
        errorScreenBuild(core, Message::TurnOnGps);
        return;
    }
    // Must exist before the source starts, since gpsLocationUpdate drops fixes without it. Only
    // its presence counts, not the number in it.
    core.position.gpsLocation = std::make_shared<int>(0);
    source->start([&core](QGeoCoordinate fix) { gpsLocationUpdate(core, fix); });
}

void gpsLocationUpdate(Core& core, QGeoCoordinate fix)
{
    consoleLine(core, QStringLiteral("GPS location: update"));
    // A fix that arrives after the reading was ended must not overwrite the values.
    if (!core.position.gpsLocation)
        return;
    if (on(core, Screen::AddClient) || on(core, Screen::AddObject) || on(core, Screen::EditObject)) {
        writeObjectFix(core, fix);
        settleOnce(core, GpsLocationUse::Object);
    } else if (on(core, Screen::OpenVisit)) {
        writeVisitFix(core, fix);
        settleOnce(core, GpsLocationUse::Visit);
    }
}

void gpsLocationSet(Core& core, GpsLocationUse use)
{
    consoleLine(core, QStringLiteral("GPS location: set"));
    gpsLocationDisable(core);
    sharedObjectSet(core);
    // For an object the position is only half the work: its address is requested next, and that
    // answer's handler rebuilds the form. A visit needs no address and is rebuilt at once.
    if (use == GpsLocationUse::Object)
        dataControlSend(core, Operation::GetAddressByGpsCoordinates, true);
    else
        changeScreenTo(core, Screen::OpenVisit, ChangeType::None);
}

// Ends a finished reading as well as a cancelled one. Dropping the wait keeps a cancelled reading
// from going on to gpsLocationSet, and a second call returns early.
void gpsLocationDisable(Core& core)
{
    if (!core.position.gpsLocation && !core.position.gpsLocationSettle)
        return;
    consoleLine(core, QStringLiteral("GPS location: disable"));
    core.position.gpsLocationSettle.reset();
    if (core.platform.position)
        core.platform.position->stop();
    core.position.gpsLocation.reset();
}

void gpsLocationGetByAddress(Core& core)
{
    consoleLine(core, QStringLiteral("GPS location: get by address"));
    dataControlSend(core, Operation::GetGpsCoordinatesByAddress, false);
}
