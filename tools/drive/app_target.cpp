#include "drive/app_target.h"

#include "app/application.h"
#include "core/core.h"
#include "server/result_cache.h"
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
    target.position = application.manualPosition();
    target.screenLabel = [&application] { return application.screenLabel(); };
    target.backgroundBusy = [&application] {
        const auto& cache = application.core().stores.dbConnection;
        return cache && cache->busy();
    };
    target.bringIntoView
        = [&application](const QString& text) { return searchableListBringIntoView(application.core(), text); };
    return target;
}
