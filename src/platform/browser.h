// Hands addresses to the operating system's browser; a recording browser stands in for it in tests and the driver.
#pragma once

#include <QList>
#include <QUrl>

class Browser {
public:
    virtual ~Browser() = default;
    // Only http and https addresses are opened; anything else is refused.
    virtual bool open(const QUrl& url);
};

class RecordingBrowser : public Browser {
public:
    bool open(const QUrl& url) override;
    QList<QUrl> opened;
};

bool isWebAddress(const QUrl& url);
