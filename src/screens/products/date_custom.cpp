/*
 * Binds the general date screen to the basket's dateCustom text: building parses the text for the
 * first day shown, and setting writes the picked day back in the same format before the save that
 * leaves the screen.
 */
#include "screens/products/date_custom.h"

#include "core/core.h"
#include "server/diagnostic_log.h"
#include "server/settings_store.h"
#include "ui/action_bar.h"
#include "ui/kinds/date_screen.h"

void dateCustomScreenBuild(Core& core)
{
    errorReportingAddToConsole(core, QStringLiteral("Date custom screen: build"));
    // An empty text or an impossible day such as "2023-02-31" parses to an invalid QDate, and the
    // screen then opens on today.
    const QDate stored = QDate::fromString(core.documents.basket.dateCustom, QStringLiteral("yyyy-MM-dd"));
    Core* corePtr = &core;
    dateScreenBuild(core,
        {
            .title = Label::ClientOrderDate,
            .date = stored.isValid() ? stored : core.platform.clock->today(),
            .minimum = std::nullopt, // the client's own date has no lower limit
            .onSet = [corePtr](QDate chosen) { dateCustomScreenSet(*corePtr, chosen); },
        });
}

void dateCustomScreenSet(Core& core, QDate picked)
{
    errorReportingAddToConsole(core, QStringLiteral("Date custom screen: set"));
    // A year below 1000 still writes four digits, so the text is always ten characters.
    core.documents.basket.dateCustom = picked.toString(QStringLiteral("yyyy-MM-dd"));
    sharedObjectSetAndGoBack(core);
}

void dateCustomScreenRemove(Core& core)
{
    errorReportingAddToConsole(core, QStringLiteral("Date custom screen: remove"));
    dateScreenRemove(core);
}
