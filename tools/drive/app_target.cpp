#include "drive/app_target.h"

#include "app/application.h"
#include "core/core.h"
#include "platform/markup.h"
#include "server/result_cache.h"
#include "ui/lists/list_rows.h"
#include "ui/lists/searchable_list.h"

DriveTarget driveTarget(Application& application)
{
    DriveTarget target;
    target.window = &application.window();
    target.stage = &application.stage();
    target.clock = &application.clock();
    target.tweens = &application.tweens();
    target.http = &application.http();
    target.browser = application.recordingBrowser();
    target.sound = application.recordingSound();
    target.position = application.manualPosition();
    target.dataFolderFault = &application.core().platform.dataFolderFault;
    target.screenLabel = [&application] { return application.screenLabel(); };
    target.backgroundBusy = [&application] {
        const auto& cache = application.core().stores.dbConnection;
        return cache && cache->busy();
    };
    target.bringIntoView = [&application](const QString& text, bool exact) {
        Core& core = application.core();
        if (searchableListBringIntoView(core, text, exact))
            return true;
        // A short list hides the rows that lie outside the viewport; the one showing the text is shown again so
        // that it can be scrolled to, and the list hides whatever is still out of view as it moves.
        for (const QPointer<QQuickItem>& row : core.lists.scrollContainerChildList) {
            if (!row || row->isVisible())
                continue;
            for (const char* name : {"label", "sub_label"}) {
                QQuickItem* field = row->findChild<QQuickItem*>(QString::fromLatin1(name));
                const QString shown = field ? Markup::raw(field->property("text").toString()).plainText() : QString();
                if (field && (exact ? shown == text : shown.contains(text))) {
                    row->setVisible(true);
                    return true;
                }
            }
        }
        return false;
    };
    target.rowOf = [](QQuickItem* element) { return listRowOf(element); };
    target.layerName = [&application](QQuickItem* element) -> QString {
        const Core& core = application.core();
        const auto in = [element](const QQuickItem* layer) {
            return layer && (layer == element || layer->isAncestorOf(element));
        };
        // The dimming overlay lies under the loading screen or a dialog, and belongs to the one it is shown for.
        if (in(core.layers.loadingContainer) || (in(core.layers.overlayContainer) && core.dialogs.loadingScreen))
            return QStringLiteral("the loading screen");
        if (in(core.layers.messagesContainer) || in(core.layers.overlayContainer))
            return QStringLiteral("a dialog");
        if (in(core.layers.optionsMenuContainer))
            return QStringLiteral("the options menu");
        if (in(core.navigation.currentActionBar))
            return QStringLiteral("the action bar");
        return {};
    };
    return target;
}
