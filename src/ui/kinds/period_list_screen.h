// The list of a report by period: rows built after the slide, a search run behind a waiting note, and its filter
// screen of two dates that resends the report's operation.
#pragma once

#include "core/state/periods.h"
#include "core/tables/operations.h"
#include "core/texts/messages.h"
#include "platform/markup.h"
#include "ui/kinds/delayed_list_screen.h"

#include <QDateTime>
#include <functional>
#include <optional>
#include <pugixml.hpp>
#include <vector>

struct Core;

struct PeriodListScreen {
    Markup title;
    std::vector<std::optional<IconEntry>> icons;
    // The rows; its `area` ("Orders screen") names the steps in the log.
    ListDescription list;
    // Runs each time the rows have been made and shown: the first time and after every search.
    std::function<void()> onRowsShown;
};

inline constexpr qint64 periodListBuildDelayMs = delayedListBuildDelayMs;
inline constexpr qint64 periodListSearchDelayMs = delayedListSearchDelayMs;

void periodListScreenBuild(Core& core, PeriodListScreen screen);

// The elements named `element` under `parent`, in the answer's order: the records a list shows.
std::vector<pugi::xml_node> periodListRecords(pugi::xml_node parent, const char* element);
// A list of records: each row, and the text a search matches, made from its record only when it is needed. Without
// `searchText` the list has no search.
ListDescription periodListOfRecords(std::vector<pugi::xml_node> records, RowType type,
    std::function<RowDescription(pugi::xml_node record)> row,
    std::function<QString(pugi::xml_node record)> searchText = {});
void periodListScreenRemove(Core& core, const QString& area);

struct PeriodFilterScreen {
    QString area; // "Orders screen filters"
    Markup title;
    PeriodReport report = PeriodReport::Orders;
    std::function<void()> send; // sends the report's operation with the loading screen
    // The report's own rule on a period already in order; a message refuses it.
    std::function<std::optional<Message>(const QDateTime& from, const QDateTime& to)> limit;
};

void periodFilterScreenBuild(Core& core, PeriodFilterScreen screen);
// Checks the period and, when it passes, stores it and sends the report's operation. The earlier period comes back
// if the operation fails or is cancelled (see periodFilterRestore).
void periodFilterScreenSet(Core& core, const PeriodFilterScreen& screen, const QDateTime& from, const QDateTime& to);
void periodFilterScreenRemove(Core& core, const QString& area);

// The operation sent by the filter has answered: its period stays.
void periodFilterAccepted(Core& core);
// The operation sent by the filter did not get through: the period it replaced is put back.
void periodFilterRestore(Core& core);
// Makes a report's operation settle its filter's period: an answer keeps the new period before the operation's own
// handler runs, a failure puts the earlier one back. Called once the operation's handler is in place.
void periodFilterWire(Core& core, Operation operation);
