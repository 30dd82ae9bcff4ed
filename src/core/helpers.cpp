/*
 * Gives the feature screens shared ways to read the clock, format short texts and open a map
 * search. Time comes from the platform's clock and the browser is reached through a hook, so both
 * can be replaced without touching the callers.
 */
#include "core/helpers.h"

#include "core/core.h"
#include "platform/clock.h"
#include "translations/translations.h"

QDateTime currentDateTime(const Core& core)
{
    return core.platform.clock->now();
}

QDate currentDate(const Core& core)
{
    return currentDateTime(core).date();
}

namespace {

void log(Core& core, const char* line)
{
    if (core.hooks.addToConsole)
        core.hooks.addToConsole(QString::fromLatin1(line));
}

} // namespace

QString descountOrOverchargeSymbol(Core& core, double percentage)
{
    log(core, "String: descount or overcharge symbol (-/+)");
    if (percentage < 0)
        return QStringLiteral("+");
    if (percentage > 0)
        return QStringLiteral("-");
    // Zero ends here, and so does NaN, which fails both comparisons.
    return {};
}

QString firstLetterUppercase(Core& core, const QString& text)
{
    log(core, "String: first letter uppercase");
    return firstLetterUppercase(text);
}

QString firstLetterUppercase(const QString& text)
{
    if (text.isEmpty())
        return {};
    // A letter outside the basic plane is two code units and must change case as one.
    const qsizetype first = text.front().isHighSurrogate() && text.size() > 1 ? 2 : 1;
    // The rest is lowered as well, so "hELLO wORLD" becomes "Hello world".
    return text.left(first).toUpper() + text.mid(first).toLower();
}

QUrl mapSearchUrl(const QString& mapSearchAddress, const QString& query)
{
    // Encoding turns "a&b c" into "a%26b%20c", so the ampersand cannot begin a second parameter.
    // The address must not carry a query of its own, because "?q=" is appended as it stands.
    return QUrl(mapSearchAddress + QStringLiteral("?q=") + QString::fromLatin1(QUrl::toPercentEncoding(query)),
        QUrl::StrictMode);
}

void mapOpen(Core& core, const QString& mapSearchAddress, const QString& query)
{
    log(core, "Map: open");
    if (core.hooks.openInBrowser)
        core.hooks.openInBrowser(mapSearchUrl(mapSearchAddress, query));
}

QString dayMonthYearText(const QDate& date, int language, bool twoDigitDay)
{
    // Months count from 1 and the translation entries from 0, so January reads entry 0. The date
    // must be valid: an invalid QDate has month 0 and would ask for entry -1. Day 5 gives "05"
    // with twoDigitDay and "5" without.
    return QStringLiteral("%1 %2 %3")
        .arg(date.day(), twoDigitDay ? 2 : 1, 10, QLatin1Char('0'))
        .arg(Translations::read(date.month() - 1, language))
        .arg(date.year());
}
