/*
 * Takes a screen from an empty container to a visible, scrollable page, and later takes it apart.
 * The content is created hidden, the caller fills it, and the assemble step then stretches,
 * scales, places and shows it. The containers are passed on through pointers in `core.navigation`:
 * the build steps set the current ones, and the remove step clears the old ones.
 */
#include "ui/screen_build.h"

#include "core/core.h"
#include "core/state/constants.h"
#include "platform/display.h"
#include "ui/action_bar.h"
#include "ui/display_layers.h"
#include "ui/layout.h"
#include "ui/theme.h"

#include <algorithm>

QQuickItem* screenContentCreate(Core& core)
{
    QQuickItem* content = makeContainer(core.layers.currentScreenContainer, QStringLiteral("screen"));
    content->setWidth(AppConstants::uiMainWidth);
    // Stays hidden until `screenAssemble` shows it, so a half-filled screen is not drawn.
    content->setVisible(false);
    core.navigation.currentScreenSubContainer = content;
    return content;
}

void screenAssemble(Core& core, QQuickItem* content)
{
    if (!content)
        return;
    // Content shorter than the stage is stretched to its full height. `screenFreeHeight` leaves
    // the bar out, so the bar is added back here.
    const double height = std::max(content->height(), screenFreeHeight(core) + actionBarHeight);
    content->setHeight(height);
    scaleToStageWidth(core, content, AppConstants::uiMainWidth, height);
    screenContainersSetPosition(core, ContainerAlign::ToStage);
    uiBackgroundBuild(core, core.layers.currentScreenContainer);
    content->setVisible(true);
}

void screenRemoveOld(Core& core)
{
    QQuickItem* old = core.navigation.oldScreenSubContainer;
    if (!old)
        return;
    actionBarRemove(core);
    removeItem(old);
    // Clearing the pointer also makes a second call return early.
    core.navigation.oldScreenSubContainer = nullptr;
    core.navigation.oldScrollContainer = nullptr;
}

double screenFreeHeight(const Core& core)
{
    // The ratio turns stage pixels into design pixels: a stage 960 high at a ratio of 2 counts as
    // 1920, less the bar.
    return stageHeight(core) * core.navigation.uiProportionalRatio - actionBarHeight;
}

void screenAssembleRows(Core& core, QQuickItem* content, QQuickItem* rows, ScrollKind kind)
{
    rows->setX((content->width() - rows->width()) / 2);
    screenAssemble(core, content);
    scrollBuild(core);
    scrollCheck(core, kind);
}

QQuickItem* screenListContainer(Core& core, QQuickItem* content)
{
    QQuickItem* list = makeContainer(content, QStringLiteral("list"));
    list->setY(actionBarHeight + listGapBelowBar);
    list->setWidth(AppConstants::uiMainWidth);
    core.navigation.currentScrollContainer = list;
    return list;
}

QQuickItem* pleaseWaitShow(Core& core, QQuickItem* content)
{
    QQuickItem* note = symbolCreate(core, QStringLiteral("PleaseWait"), content, QStringLiteral("pleaseWait"));
    if (!note)
        return nullptr;
    showText(child(note, u"label"), Markup::plain(labelOf(core, Label::PleaseWait)));
    note->setPosition({(AppConstants::uiMainWidth - note->width()) / 2,
        actionBarHeight + (screenFreeHeight(core) - note->height()) / 2});
    core.dialogs.pleaseWait = note;
    return note;
}

void pleaseWaitRemove(Core& core)
{
    removeItem(core.dialogs.pleaseWait);
    core.dialogs.pleaseWait = nullptr;
}
