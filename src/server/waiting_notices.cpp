#include "server/waiting_notices.h"

#include "core/core.h"
#include "server/diagnostic_log.h"
#include "ui/dialogs.h"

#include <algorithm>

namespace {

// How long the dimming overlay takes to fade out, and a little more.
constexpr qint64 overlayFadeMs = 350;

} // namespace

bool waitingNoticeMayShow(const Core& core)
{
    if (core.navigation.screenChanging || dialogShown(core) || core.dialogs.dialogBuilding
        || core.dialogs.loadingScreen)
        return false;
    if (core.hooks.overlayVisible && core.hooks.overlayVisible())
        return false;
    return !(core.hooks.loadingShown && core.hooks.loadingShown());
}

void storeNoticeQueue(Core& core, Message message)
{
    std::vector<Message>& pending = core.stores.pendingNotices;
    if (std::find(pending.begin(), pending.end(), message) == pending.end())
        pending.push_back(message);
    // Not at once: the step that wrote may be about to show a dialog of its own, which would replace the notice.
    if (core.platform.clock)
        core.stores.noticeTimer = core.platform.clock->after(0, [&core] { storeNoticesShow(core); });
}

void storeNoticesShow(Core& core)
{
    if (core.stores.pendingNotices.empty() || !core.stores.firstScreenBuilt)
        return;
    if (!waitingNoticeMayShow(core)) {
        // A dialog, loading screen or slide retries the notice when it ends; the overlay's fade after a closed
        // dialog ends without a word, so the notice looks again once the fade is over.
        const bool onlyFading = !core.navigation.screenChanging && !dialogShown(core) && !core.dialogs.loadingScreen
            && !(core.hooks.loadingShown && core.hooks.loadingShown());
        if (onlyFading && core.platform.clock)
            core.stores.noticeTimer = core.platform.clock->after(overlayFadeMs, [&core] { storeNoticesShow(core); });
        return;
    }
    const Message message = core.stores.pendingNotices.front();
    core.stores.pendingNotices.erase(core.stores.pendingNotices.begin());
    errorReportingAddToConsole(core, QStringLiteral("Shared object: notice %1").arg(static_cast<int>(message)));
    if (core.hooks.showError)
        core.hooks.showError(message, {});
}
