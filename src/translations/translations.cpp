/*
 * Looks up short month names and one caption in a fixed table by row number and language. The enum
 * value doubles as the array position, which a compile-time check enforces, so a lookup needs no
 * search.
 */
#include "translations/translations.h"

#include "languages/languages.h"

#include <array>

namespace {

struct MonthRow {
    MonthText row;
    const char* en;
    const char* bg;
};

constexpr std::array<MonthRow, 13> monthRows{{
    {MonthText::January, "Jan", "Яну"},
    {MonthText::February, "Feb", "Фев"},
    {MonthText::March, "Mar", "Мар"},
    {MonthText::April, "Apr", "Апр"},
    {MonthText::May, "May", "Май"},
    {MonthText::June, "Jun", "Юни"},
    {MonthText::July, "Jul", "Юли"},
    {MonthText::August, "Aug", "Авг"},
    {MonthText::September, "Sep", "Сеп"},
    {MonthText::October, "Oct", "Окт"},
    {MonthText::November, "Nov", "Ное"},
    {MonthText::December, "Dec", "Дек"},
    {MonthText::MinimumAllowedDate, "Minimum allowed date", "Минимална позволена дата"},
}};

// Catches swapped rows and also a forgotten one: the array would then end in a zero-filled row
// numbered 0 at position 12.
constexpr bool rowsInOrder()
{
    for (std::size_t i = 0; i < monthRows.size(); ++i)
        if (static_cast<std::size_t>(monthRows[i].row) != i)
            return false;
    return true;
}
static_assert(rowsInOrder(), "every month row must sit at the position of its number");

} // namespace

QString Translations::read(int index, int language)
{
    // Checked before the cast, since -1 would turn into a huge unsigned position.
    if (index < 0 || index >= static_cast<int>(monthRows.size()))
        return {};
    const QString id = Languages::getId(language);
    if (id == QLatin1String("en"))
        return QString::fromUtf8(monthRows[static_cast<std::size_t>(index)].en);
    if (id == QLatin1String("bg"))
        return QString::fromUtf8(monthRows[static_cast<std::size_t>(index)].bg);
    return {};
}
