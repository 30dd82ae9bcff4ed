/*
 * Moves the application between screens held in two containers: the next screen is built in the
 * idle one, and both slide while shields swallow touches. Callers store a target and a change type
 * in the navigation state; changeScreen then clears up after the leaving screen, swaps the
 * containers, builds and starts the slide, and changeScreenComplete removes the old screen. The
 * screenChanging flag spans the two and turns away further requests. A stage resize becomes a
 * rebuild of the shown screen, put off while a slide or a loading operation is running. The menu
 * can also show a banner that fades by itself.
 */
#include "ui/navigation.h"

#include "core/core.h"
#include "core/settings/deployment_settings.h"
#include "platform/display.h"
#include "platform/tween.h"
#include "ui/console.h"
#include "ui/dialogs.h"
#include "ui/display_layers.h"
#include "ui/layout.h"
#include "ui/lists/scrolling.h"
#include "ui/lists/search_bar.h"
#include "ui/loading_screen.h"
#include "ui/options_menu.h"
#include "ui/theme.h"
#include "ui/toast.h"

#include <algorithm>
#include <cmath>

namespace {

// The banner lasts four seconds in all: 500 ms of fading in, 2500 at rest and 1000 of fading out.
constexpr qint64 bannerFadeInMs = 500;
constexpr qint64 bannerStayMs = 2500;
constexpr qint64 bannerFadeOutMs = 1000;
const QString bannerName = QStringLiteral("banner");
const QString slideShieldName = QStringLiteral("slideShield");

// While screens slide, a transparent shield over each screen layer swallows every touch: a tap would otherwise
// act on a screen whose change is under way (and overwrite that change's fields).
void slideShieldsSet(Core& core, bool on)
{
    const double w = stageWidth(core);
    const double h = stageHeight(core);
    for (QQuickItem* layer : {core.layers.screenContainer1.data(), core.layers.screenContainer2.data()}) {
        if (!layer)
            continue;
        // Shields already there go first, so calling this twice with true leaves one per layer.
        // childItems returns a copy of the list, which lets items be removed during the loop.
        for (QQuickItem* c : layer->childItems())
            if (c->objectName() == slideShieldName)
                removeItem(c);
        if (!on)
            continue;
        // The containers rest with their origin at the stage centre, so the shield starts half a
        // stage up and to the left.
        QQuickItem* shield = makeRectangle(
            layer, QRectF(-std::ceil(w / 2), -std::ceil(h / 2), w, h), Qt::transparent, slideShieldName);
        shield->setZ(1000);
        if (core.platform.stage)
            core.platform.stage->setBlocking(shield, true);
    }
}

// Screens whose lists keep the search text always, and those that keep it unless entered forward.
bool keepsSearchAlways(Screen s)
{
    static constexpr Screen kept[] = {Screen::Store, Screen::PromoPackageProducts, Screen::Product, Screen::MeasureUnit,
        Screen::PromoPackage, Screen::ClosedOrder, Screen::Lots, Screen::Note, Screen::SpecificDiscount,
        Screen::UnpaidInvoice, Screen::StorageLocations, Screen::CodingSystems, Screen::EditObject};
    return std::find(std::begin(kept), std::end(kept), s) != std::end(kept);
}

// Returning from Product to AllProducts keeps the query, while entering AllProducts forward from
// the menu clears it.
bool keepsSearchUnlessForward(Screen s)
{
    static constexpr Screen kept[] = {Screen::ClientsObjects, Screen::ContractedProducts, Screen::AllProducts,
        Screen::AccentsProducts, Screen::DivisionsProducts, Screen::PromoPackages, Screen::Orders,
        Screen::UnpaidInvoicesByClient, Screen::SearchProducts, Screen::WarehouseOrders, Screen::WarehouseReceipts,
        Screen::AvailabilityInTheWarehouse, Screen::SoldToClientProducts};
    return std::find(std::begin(kept), std::end(kept), s) != std::end(kept);
}

QQuickItem* namedChild(QQuickItem* parent, const QString& name)
{
    if (!parent)
        return nullptr;
    for (QQuickItem* c : parent->childItems())
        if (c->objectName() == name)
            return c;
    return nullptr;
}

// Runs `done` at once when there is no item or no tween engine, because changeScreen relies on it
// to reach changeScreenComplete; were it skipped, screenChanging would stay set and block further
// changes.
void slide(Core& core, QQuickItem* item, double from, double to, qint64 ms, std::function<void()> done = {})
{
    if (!item) {
        if (done)
            done();
        return;
    }
    if (core.platform.tweens) {
        core.platform.tweens->fromTo(item, "x", from, to, ms, Ease::ExpoInOut, std::move(done));
    } else {
        item->setX(to);
        if (done)
            done();
    }
}

// Called at the end of each change. Shows the banner on the menu when the signed-in account code
// matches the configured one, ignoring case, and bannerShow is not yet set. Otherwise it removes a
// banner still standing in this container: a change made during its fade has killed the tween that
// would have taken it away.
void bannerShowOnMenu(Core& core)
{
    NavigationState& nav = core.navigation;
    QQuickItem* container = core.layers.currentScreenContainer;
    const QString bannerAccount = core.settings ? core.settings->accounts.banner : QString();
    if (nav.currentScreen == Screen::Menu && !nav.bannerShow && !bannerAccount.isEmpty()
        && core.login.accountCode.compare(bannerAccount, Qt::CaseInsensitive) == 0 && container) {
        nav.bannerShow = true;
        QQuickItem* banner = symbolCreate(core, QStringLiteral("Banners"), container, bannerName);
        if (!banner)
            return;
        banner->setProperty("frame", QStringLiteral("lumesta"));
        banner->setOpacity(0);
        const QSizeF size
            = resizeProportionalInside(banner->width(), banner->height(), stageWidth(core), stageHeight(core));
        banner->setTransformOrigin(QQuickItem::TopLeft);
        // A 400 by 200 banner fitted to 800 by 400 gets scale 2 and position -400, -200, which
        // centres it on the container's origin.
        banner->setScale(size.width() / banner->width());
        banner->setPosition({-size.width() / 2, -size.height() / 2});
        banner->setZ(10);
        nav.bannerScreen = banner;
        Core* c = &core;
        if (core.platform.tweens)
            core.platform.tweens->to(banner, "opacity", 1, bannerFadeInMs, Ease::Linear, [c] { bannerHide(*c); });
        return;
    }
    if (QQuickItem* left = namedChild(container, bannerName)) {
        removeItem(left);
        nav.bannerScreen = nullptr;
    }
}

} // namespace

// Keeps the timer handle in the navigation state, where changeScreen clears it. Handles that have
// run out are swept out first, so the list does not pile up while one screen stays shown. Without
// a clock the step is dropped, not run.
void delayedCall(Core& core, qint64 ms, std::function<void()> step)
{
    if (!core.platform.clock)
        return;
    auto& calls = core.navigation.delayedCalls;
    std::erase_if(calls, [](const TimerHandle& handle) { return !handle.active(); });
    calls.push_back(core.platform.clock->after(ms, std::move(step)));
}

void changeScreenTo(Core& core, Screen next, ChangeType type)
{
    if (core.navigation.screenChanging)
        return;
    core.navigation.nextScreen = next;
    core.navigation.changeScreenType = type;
    changeScreen(core);
}

void changeScreenRebuild(Core& core)
{
    // None is the type that lets changeScreen accept a target equal to the shown screen.
    changeScreenTo(core, core.navigation.currentScreen, ChangeType::None);
}

void changeScreenButtonClick(Core& core, const ScreenTarget& target)
{
    consoleLine(core, QStringLiteral("Screen change: button click"));
    // A tap during a slide would overwrite the fields of the change under way, which is about to be dropped.
    if (core.navigation.screenChanging)
        return;
    optionsMenuHide(core);
    // The target is stored before the hook runs, so a hook that returns true can leave it pending
    // for a later changeScreen, or for changeScreenOperationEnded to drop.
    core.navigation.changeScreenType = target.type;
    core.navigation.nextScreen = target.nextScreen;
    if (target.orderType)
        core.documents.orderType = *target.orderType;
    if (target.currentVatParameter)
        core.clientAdmin.currentVatParameter = *target.currentVatParameter;
    if (core.uiHooks.changeScreenButtonBeforeChange && core.uiHooks.changeScreenButtonBeforeChange())
        return;
    changeScreen(core);
}

// The target is copied into the action, so a temporary may be passed; core is held by reference
// and must outlive the action.
Action changeScreenAction(Core& core, ScreenTarget target)
{
    return [&core, target] { changeScreenButtonClick(core, target); };
}

void changeScreenOperationEnded(Core& core)
{
    if (!core.navigation.screenChanging)
        core.navigation.nextScreen = core.navigation.currentScreen;
}

// Order matters: the clean-up needs currentScreen to be the leaving screen, then state and
// containers swap, and only then is the new screen built. The guards and the before-change hook
// come ahead of all this, so a change refused there has torn nothing down.
void changeScreen(Core& core)
{
    consoleLine(core, QStringLiteral("Screen change: change screen"));
    NavigationState& nav = core.navigation;
    const ChangeType type = nav.changeScreenType;
    if ((nav.currentScreen == nav.nextScreen && type != ChangeType::None) || nav.screenChanging)
        return;
    if (core.uiHooks.changeScreenBeforeChange && core.uiHooks.changeScreenBeforeChange())
        return;
    nav.talmuthLoadedObjectsToVisit = true;
    nav.screenChanging = true;

    // Clean-up of what the leaving screen left open; its delayed steps and tweens die without completing.
    if (core.uiHooks.changeScreenCleanUp)
        core.uiHooks.changeScreenCleanUp();
    // Must come before the slides below are started, or it would kill them too.
    if (core.platform.tweens)
        core.platform.tweens->killAll();
    nav.delayedCalls.clear();
    // What stays over the new screen is shown whole, not where its own fade-in was stopped.
    if (dialogShown(core) && core.layers.messagesContainer) {
        core.layers.messagesContainer->setOpacity(1);
        core.layers.messagesContainer->setScale(1);
    }
    if ((dialogShown(core) || loadingScreenShown(core)) && core.layers.overlayContainer)
        core.layers.overlayContainer->setOpacity(1);
    // Called after killAll, which would have stopped the fade-out, as it stops one begun by
    // changeScreenButtonClick.
    optionsMenuHide(core);
    if (nav.currentScreen == Screen::Login && core.uiHooks.leavingLogin)
        core.uiHooks.leavingLogin();
    // Recorded on a forward change only, so coming back from a deeper screen keeps the screen the
    // user first came from.
    if (nav.nextScreen == Screen::ClientsObjects && type == ChangeType::Forward)
        nav.clientsObjectsScreenSource = nav.currentScreen;
    if (nav.nextScreen == Screen::Clients && type == ChangeType::Forward)
        nav.clientsScreenSource = nav.currentScreen;
    core.lists.dataXMLList1.clear();
    core.lists.dataXMLList2.clear();
    toastRemove(core);
    searchHide(core);
    softKeyboardDeactivate(core);
    if (nav.currentScreen != Screen::Login)
        scrollRemove(core, true);
    // The recycled list belongs to the leaving screen; the new screen builds its own.
    core.lists.recycledList.reset();
    core.lists.embeddedList.reset();

    // Saved before the swap, while currentScrollContainer still belongs to the leaving screen. In
    // a rebuild the leaving and the next screen share one entry, so this value is read back below.
    if (nav.currentScrollContainer)
        screenEntry(nav.screensList, nav.currentScreen).scrollY = nav.currentScrollContainer->y();

    if (!keepsSearchAlways(nav.nextScreen)
        && !(keepsSearchUnlessForward(nav.nextScreen) && type != ChangeType::Forward)) {
        core.lists.searchQuery.clear();
        core.lists.searchQueryTab.clear();
    }

    // Going back or rebuilding shows the list where it stood; a forward change starts it at the top.
    core.lists.rememberedScrollY
        = type == ChangeType::Forward ? std::nullopt : screenEntry(nav.screensList, nav.nextScreen).scrollY;

    if (type != ChangeType::None)
        nav.oldScreen = nav.currentScreen;
    nav.currentScreen = nav.nextScreen;
    // The login screen and the menu start the history afresh, so a forward change to either pushes nothing.
    const bool historyRoot = nav.currentScreen == Screen::Login || nav.currentScreen == Screen::Menu;
    // Going forward from Menu to Orders and on to Product leaves Menu, Orders in the list.
    if (!historyRoot && type == ChangeType::Forward)
        nav.screensHistoryList.push_back(nav.oldScreen);
    if (nav.currentScreen == Screen::Menu)
        nav.screensHistoryList.clear();

    // The four pairs swap together, so the current ones all belong to the screen about to be built
    // and the old ones to the leaving screen. A rebuild swaps too, and so builds beside its former
    // self.
    std::swap(core.layers.currentScreenContainer, core.layers.oldScreenContainer);
    std::swap(nav.currentScreenSubContainer, nav.oldScreenSubContainer);
    std::swap(nav.currentActionBar, nav.oldActionBar);
    std::swap(nav.currentScrollContainer, nav.oldScrollContainer);

    const double w = stageWidth(core);
    const double half = std::ceil(w / 2);
    // On a stage 1000 wide a container rests at x 500. Going forward, the new screen comes from
    // 1500 and the old one leaves to -500; going backward, the new one comes from -500 and the old
    // one leaves to 1500. A rebuild starts at 500.
    double newFrom = half;
    if (type == ChangeType::Forward)
        newFrom = std::ceil(1.5 * w);
    else if (type == ChangeType::Backward)
        newFrom = -half;
    if (core.layers.currentScreenContainer) {
        core.layers.currentScreenContainer->setPosition({newFrom, std::ceil(stageHeight(core) / 2)});
        // The new screen is drawn above the leaving one, both below the overlay and the layers over it.
        if (core.layers.oldScreenContainer)
            core.layers.currentScreenContainer->stackAfter(core.layers.oldScreenContainer);
    }

    const ScreenEntry& entry = screenEntry(nav.screensList, nav.currentScreen);
    if (entry.build)
        entry.build(core);

    const qint64 ms = type == ChangeType::None ? 0 : slideDurationMs;
    if (ms > 0)
        slideShieldsSet(core, true);
    // The overlay rests at 0, not at the centre, so forward it goes to -1000 in the same example,
    // in step with the old screen's way from 500 to -500.
    double overlayTo = 0;
    double oldTo = half;
    if (type == ChangeType::Forward) {
        overlayTo = -w;
        oldTo = -half;
    } else if (type == ChangeType::Backward) {
        overlayTo = w;
        oldTo = std::ceil(1.5 * w);
    }
    auto x = [](QQuickItem* item) { return item ? item->x() : 0.0; };
    slide(core, core.layers.overlayContainer, x(core.layers.overlayContainer), overlayTo, ms);
    slide(core, core.layers.loadingContainer, x(core.layers.loadingContainer), oldTo, ms);
    if (type != ChangeType::None)
        slide(core, core.layers.oldScreenContainer, x(core.layers.oldScreenContainer), oldTo, ms);
    QQuickItem* fresh = core.layers.currentScreenContainer;
    // Started last: where slides finish at once, the other layers are in place before completion
    // runs.
    slide(core, fresh, fresh ? fresh->x() : newFrom, half, ms, [&core] { changeScreenComplete(core); });
}

void changeScreenComplete(Core& core)
{
    consoleLine(core, QStringLiteral("Screen change: complete"));
    NavigationState& nav = core.navigation;
    slideShieldsSet(core, false);
    loadingScreenRemove(core);
    // A rebuild does not update oldScreen, so the screen to remove is the shown one's own earlier
    // build.
    const Screen removed = nav.changeScreenType == ChangeType::None ? nav.currentScreen : nav.oldScreen;
    if (const auto remove = screenEntry(nav.screensList, removed).remove)
        remove(core);
    uiBackgroundRemove(core, core.layers.oldScreenContainer);
    // The old screen's elements are gone: let the drawing engine reclaim what they held.
    if (core.platform.symbols)
        core.platform.symbols->engine().collectGarbage();
    bannerShowOnMenu(core);
    if (nav.currentScreen != Screen::Login) {
        // screenChanging is still set here, so a change requested directly from these checks is
        // ignored.
        if (core.uiHooks.changeScreenCompleteChecks)
            core.uiHooks.changeScreenCompleteChecks();
    } else if (core.login.exit) {
        // Set by appExitWithLogout, so the program quits once the login screen has arrived.
        // Cleared first, so that one request serves once.
        core.login.exit = false;
        appExit(core);
    }
    // Has to be cleared before stageResizeIfPending, which does nothing while it is set. The
    // resize comes last because it may begin another change.
    nav.screenChanging = false;
    if (core.uiHooks.showPendingNotifications)
        core.uiHooks.showPendingNotifications();
    stageResizeIfPending(core);
}

void bannerHide(Core& core)
{
    consoleLine(core, QStringLiteral("Banner: hide"));
    // Held weakly, because the banner can be destroyed during the wait or the fade.
    QPointer<QQuickItem> banner = namedChild(core.layers.currentScreenContainer, bannerName);
    if (!banner || !core.platform.tweens || !core.platform.clock)
        return;
    banner->setOpacity(1);
    core.platform.tweens->kill(banner);
    Core* c = &core;
    delayedCall(core, bannerStayMs, [c, banner] {
        if (!banner)
            return;
        c->platform.tweens->to(banner, "opacity", 0, bannerFadeOutMs, Ease::Linear, [c, banner] {
            // A banner swapped out with its container is not removed here but left to
            // bannerShowOnMenu.
            if (banner && banner->parentItem() == c->layers.currentScreenContainer) {
                removeItem(banner);
                c->navigation.bannerScreen = nullptr;
            }
        });
    });
}

void stageResized(Core& core)
{
    consoleLine(core, QStringLiteral("Stage: resized"));
    stageCalculateUiRatio(core);
    const LayerState& l = core.layers;
    for (QQuickItem* layer : {l.backgroundContainer.data(), l.overlayContainer.data(), l.messagesContainer.data(),
             l.optionsMenuContainer.data(), l.debugContainer.data()})
        if (layer)
            layer->setY(0);
    if (l.overlayContainer)
        for (QQuickItem* overlay : l.overlayContainer->childItems())
            overlay->setSize({stageWidth(core), stageHeight(core)});
    // A keyboard shift of the screen is undone.
    if (l.currentScreenContainer && !core.navigation.screenChanging)
        l.currentScreenContainer->setPosition({std::ceil(stageWidth(core) / 2), std::ceil(stageHeight(core) / 2)});
    // The login screen is only centred again, not rebuilt.
    if (core.navigation.currentScreen == Screen::Login)
        return;
    // Marked first and tried at once. If a slide or loading is under way the mark stays, and any
    // number of resizes in that time lead to one rebuild.
    core.navigation.resizePending = true;
    stageResizeIfPending(core);
}

void stageResizeIfPending(Core& core)
{
    NavigationState& nav = core.navigation;
    if (!nav.resizePending || nav.screenChanging || loadingScreenShown(core) || nav.currentScreen == Screen::Login)
        return;
    // Cleared before the rebuild, because its completion calls this function again and would
    // otherwise rebuild without end.
    nav.resizePending = false;
    changeScreenRebuild(core);
}
