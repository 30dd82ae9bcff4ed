/*
 * Hands coordinates to a callback, either replayed from an NMEA file through Qt or set by hand.
 * Both sources keep the callback given to start(), and a later start() replaces it.
 */
#include "platform/position.h"

#include <QFile>
#include <QNmeaPositionInfoSource>

NmeaPositionSource::NmeaPositionSource(const QString& nmeaFile)
    : m_file(nmeaFile)
{
}

NmeaPositionSource::~NmeaPositionSource() = default;

bool NmeaPositionSource::available() const
{
    return !m_file.isEmpty() && QFile::exists(m_file);
}

void NmeaPositionSource::start(Fix fix)
{
    m_fix = std::move(fix);
    if (!available())
        return;
    if (!m_source) {
        auto* nmea = new QNmeaPositionInfoSource(QNmeaPositionInfoSource::SimulationMode);
        // The file is a child of the source, so it is deleted along with it.
        auto* device = new QFile(m_file, nmea);
        device->open(QIODevice::ReadOnly);
        nmea->setDevice(device);
        QObject::connect(nmea, &QGeoPositionInfoSource::positionUpdated, [this](const QGeoPositionInfo& info) {
            // m_fix is read at each update, so the source made once also serves the callback of a
            // later start().
            if (m_watching && m_fix && info.coordinate().isValid())
                m_fix(info.coordinate());
        });
        m_source.reset(nmea);
    }
    m_watching = true;
    m_source->startUpdates();
}

void NmeaPositionSource::stop()
{
    m_watching = false;
    if (m_source)
        m_source->stopUpdates();
}

void ManualPositionSource::start(Fix fix)
{
    m_fix = std::move(fix);
    // A position set before start() is reported at once.
    if (m_fix && m_position.isValid())
        m_fix(m_position);
}

void ManualPositionSource::stop()
{
    // watching() is read from the callback, so dropping it ends the watch.
    m_fix = nullptr;
}

void ManualPositionSource::setPosition(QGeoCoordinate coordinate)
{
    m_position = coordinate;
    if (m_fix)
        m_fix(m_position);
}
