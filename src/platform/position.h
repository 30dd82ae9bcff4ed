// The device position. A source exists only when one is configured (on the desktop an NMEA file).
#pragma once

#include <QGeoCoordinate>
#include <QString>
#include <functional>
#include <memory>

class QGeoPositionInfoSource;

class PositionSource {
public:
    using Fix = std::function<void(QGeoCoordinate)>;
    virtual ~PositionSource() = default;
    virtual bool available() const = 0;
    // Watches the position until stop(); `fix` runs for every new position.
    virtual void start(Fix fix) = 0;
    virtual void stop() = 0;
    virtual bool watching() const = 0;
};

// Reads positions from an NMEA log file; with no file it has no source.
class NmeaPositionSource : public PositionSource {
public:
    explicit NmeaPositionSource(const QString& nmeaFile);
    ~NmeaPositionSource() override;
    bool available() const override;
    void start(Fix fix) override;
    void stop() override;
    bool watching() const override { return m_watching; }

private:
    QString m_file;
    std::unique_ptr<QGeoPositionInfoSource> m_source;
    Fix m_fix;
    bool m_watching = false;
};

// A position set by hand: the scripted user and tests move the device with it.
class ManualPositionSource : public PositionSource {
public:
    bool available() const override { return m_available; }
    void start(Fix fix) override;
    void stop() override;
    bool watching() const override { return static_cast<bool>(m_fix); }
    void setAvailable(bool available) { m_available = available; }
    void setPosition(QGeoCoordinate coordinate);
    QGeoCoordinate position() const { return m_position; }

private:
    bool m_available = true;
    QGeoCoordinate m_position;
    Fix m_fix;
};
