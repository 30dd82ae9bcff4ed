/*
 * Both browsers put an address through the same scheme-and-host check before acting, so the
 * recording one refuses what the real one would, such as a `mailto:` address.
 */
#include "platform/browser.h"

#include <QDesktopServices>

bool isWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

bool Browser::open(const QUrl& url)
{
    if (!isWebAddress(url))
        return false;
    return QDesktopServices::openUrl(url);
}

bool RecordingBrowser::open(const QUrl& url)
{
    if (!isWebAddress(url))
        return false;
    opened.append(url);
    return true;
}
