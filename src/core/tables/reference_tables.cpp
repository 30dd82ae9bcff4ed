/*
 * Linear searches of the constant tables by a row's own code, not its position: status 30 sits at
 * position 3. No match gives nullptr.
 */
#include "core/tables/reference_tables.h"

#include <algorithm>
#include <cstring>

const StatusRow* statusById(int id)
{
    const auto row = std::ranges::find(basketStatusList, id, &StatusRow::id);
    return row == basketStatusList.end() ? nullptr : &*row;
}

const VisitResultRow* visitResultById(int id)
{
    const auto row = std::ranges::find(openVisitResultsList, id, &VisitResultRow::id);
    return row == openVisitResultsList.end() ? nullptr : &*row;
}

const LotMethodRow* lotMethodByValue(const char* value)
{
    // Compares the characters, not the pointers, so value must not be null; "" finds the
    // WithoutLot row.
    const auto row = std::ranges::find_if(
        basketLotsList, [value](const LotMethodRow& lot) { return std::strcmp(lot.value, value) == 0; });
    return row == basketLotsList.end() ? nullptr : &*row;
}
