/*
 * Builds and removes the pop-up menu that opens from the bottom of the stage, and holds the steps
 * for leaving the application. The main, print and offer builders each prepare a list of captions
 * and actions and pass it to optionsMenuBuild, which draws the entries and opens the layer with a
 * fade and a scale. Hiding plays the reverse and ends in optionsMenuRemove. The layer's opacity
 * serves as the open state.
 */
#include "ui/options_menu.h"

#include "core/core.h"
#include "platform/display.h"
#include "platform/tween.h"
#include "ui/console.h"
#include "ui/dialogs.h"
#include "ui/layout.h"
#include "ui/logout.h"
#include "ui/navigation.h"
#include "ui/theme.h"

#include <cmath>

namespace {
constexpr double closedScale = 0.8;
constexpr qint64 fadeMs = 300;
// The backdrop grows 5 design pixels for every 150 of entries.
constexpr double backdropStep = 150;
constexpr double backdropExtra = 5;

// Stacks entries upwards from the container's origin. Starting from height 0, two entries 60 high
// land at -60 and -120 and the height grows to 120, so the first entry in the list is the lowest
// on screen.
void optionsMenuListBuild(Core& core, QQuickItem* container, const OptionsMenuEntry& entry)
{
    consoleLine(core, QStringLiteral("Options menu: list buildt"));
    QQuickItem* item = symbolCreate(core, QStringLiteral("OptionsMenuList"), container);
    if (!item)
        return;
    showText(child(item, u"label"), entry.label);
    // Uses the height of the entries already there, so it must come before the container grows.
    item->setY(-(container->height() + item->height()));
    container->setHeight(container->height() + item->height());
    tint(child(item, u"background/normal"), themeColor(core, ThemeColour::OptionsMenuEntry));
    tint(child(item, u"background/pressed"), themeColor(core, ThemeColour::Pressed));
    child(item, u"background/normal")->setVisible(true);
    child(item, u"background/pressed")->setVisible(false);
    buttonSet(core, item, entry.func);
}
} // namespace

// A menu that is fading out still counts as open until its opacity reaches zero.
bool optionsMenuOpen(const Core& core)
{
    return core.layers.optionsMenuContainer && core.layers.optionsMenuContainer->opacity() > 0;
}

void optionsMenuBuild(Core& core, const std::vector<OptionsMenuEntry>& entries)
{
    QQuickItem* layer = core.layers.optionsMenuContainer;
    if (!layer)
        return;
    // A fade-out still running would end in optionsMenuRemove and take the new menu with it.
    if (core.platform.tweens)
        core.platform.tweens->kill(layer);
    removeChildren(layer);
    QQuickItem* menu = symbolCreate(core, QStringLiteral("OptionsMenu"), layer, QStringLiteral("optionsMenu"));
    if (!menu)
        return;
    core.dialogs.optionsMenu = menu;
    QQuickItem* container = child(menu, u"container");
    for (const OptionsMenuEntry& entry : entries)
        optionsMenuListBuild(core, container, entry);
    // With entries 450 high the backdrop gets 450 + 450 / 150 * 5 = 465.
    const double columnHeight = container ? container->height() : 0;
    if (QQuickItem* background = child(menu, u"background"))
        background->setHeight(columnHeight + columnHeight / backdropStep * backdropExtra);
    // The height is held to at least 1, so a menu item that reports none does not bring a zero
    // into the fit.
    const QSizeF fitted
        = resizeProportionalInside(menu->width(), std::max(1.0, menu->height()), stageWidth(core), stageHeight(core));
    const double scale = fitted.width() / menu->width();
    // The tap-away area covers the whole stage above the menu's origin.
    if (QQuickItem* borderline = child(menu, u"borderline")) {
        // The area sits inside the scaled menu, so its height is divided by the scale: on a stage
        // 1000 high at scale 2 it is 500, which shows as 1000.
        borderline->setHeight(stageHeight(core) / scale);
        borderline->setY(-borderline->height());
        buttonSet(core, borderline, [&core] { optionsMenuHide(core); });
    }
    menu->setTransformOrigin(QQuickItem::TopLeft);
    menu->setScale(scale);
    layer->setOpacity(0);
    // The layer's origin goes to the middle of the bottom edge, and scaling from the top left
    // keeps that point still while the menu opens.
    layer->setPosition({std::ceil(stageWidth(core) * 0.5), stageHeight(core)});
    layer->setTransformOrigin(QQuickItem::TopLeft);
    layer->setScale(closedScale);
    if (core.platform.tweens) {
        core.platform.tweens->to(layer, "opacity", 1, fadeMs, Ease::ExpoOut);
        core.platform.tweens->to(layer, "scale", 1, fadeMs, Ease::ExpoOut);
    } else {
        layer->setOpacity(1);
        layer->setScale(1);
    }
}

void optionsMenuMainMenuBuild(Core& core)
{
    consoleLine(core, QStringLiteral("Options menu: main menu build"));
    std::vector<OptionsMenuEntry> entries;
    // Entries are listed from the bottom up: Exit lies lowest and Menu, when present, highest.
    entries.push_back({Markup::plain(labelOf(core, Label::Exit)),
        warningScreenFromButton(core, Message::ConfirmExit, [&core] { appExitWithLogout(core); })});
    entries.push_back({Markup::plain(labelOf(core, Label::Logout)),
        warningScreenFromButton(core, Message::ConfirmLogout, [&core] { userLogout(core); })});
    // Left out on the User screen itself, where a forward change to the same screen would be
    // ignored; the Menu entry follows the same rule.
    if (core.navigation.currentScreen != Screen::User)
        entries.push_back({Markup::plain(labelOf(core, Label::Settings)),
            changeScreenAction(core, {.nextScreen = Screen::User, .type = ChangeType::Forward})});
    if (core.navigation.currentScreen != Screen::Menu)
        entries.push_back({Markup::plain(labelOf(core, Label::Menu)),
            changeScreenAction(core, {.nextScreen = Screen::Menu, .type = ChangeType::Backward})});
    optionsMenuBuild(core, entries);
}

void optionsMenuPrintMenuBuild(
    Core& core, bool originalAndDuplicate, Action printOrder, std::function<void(InvoiceCopy)> printInvoice)
{
    consoleLine(core, QStringLiteral("Options menu: print menu build"));
    const QString invoice = labelOf(core, Label::Invoice);
    // The helper borrows its surroundings by reference and is used only within this function; the
    // action it returns lives on, and so holds its own copies of printInvoice and the copy kind.
    auto invoiceEntry = [&](InvoiceCopy copy, const QString& caption) {
        return OptionsMenuEntry{Markup::plain(caption), [printInvoice, copy] {
                                    if (printInvoice)
                                        printInvoice(copy);
                                }};
    };
    std::vector<OptionsMenuEntry> entries{{Markup::plain(labelOf(core, Label::Order)), std::move(printOrder)}};
    if (originalAndDuplicate) {
        entries.push_back(invoiceEntry(InvoiceCopy::Duplicate,
            invoice + QStringLiteral(" (") + labelOf(core, Label::Duplicate) + QStringLiteral(")")));
        entries.push_back(invoiceEntry(InvoiceCopy::Original,
            invoice + QStringLiteral(" (") + labelOf(core, Label::Original) + QStringLiteral(")")));
    } else {
        entries.push_back(invoiceEntry(InvoiceCopy::Default, invoice));
    }
    optionsMenuBuild(core, entries);
}

void optionsMenuPrintOfferMenuBuild(Core& core, Action printOffer)
{
    consoleLine(core, QStringLiteral("Options menu: print offer menu build"));
    std::vector<OptionsMenuEntry> entries;
    // Counted down because entries stack upwards, which puts option 1 at the top and 4 at the
    // bottom.
    for (int layout = 4; layout >= 1; --layout) {
        const QString digit = QString::number(layout);
        entries.push_back(
            {Markup::plain(labelOf(core, Label::Option) + QStringLiteral(" - ") + digit), [&core, digit, printOffer] {
                 consoleLine(core, QStringLiteral("Оptions menu: set offer print details layout"));
                 optionsMenuHide(core);
                 // Stored before printOffer runs, so that the print can read the chosen layout.
                 core.records.offerPrintDetailsOption = digit;
                 if (printOffer)
                     printOffer();
             }});
    }
    optionsMenuBuild(core, entries);
}

void optionsMenuHide(Core& core)
{
    consoleLine(core, QStringLiteral("Options menu: hide"));
    QQuickItem* layer = core.layers.optionsMenuContainer;
    // changeScreen calls this on every change, menu or not, so a closed menu is an ordinary case.
    if (!optionsMenuOpen(core))
        return;
    if (!core.platform.tweens) {
        layer->setOpacity(0);
        optionsMenuRemove(core);
        return;
    }
    // Stops the opening tweens, which would pull opacity and scale the other way. The removal
    // hangs on the opacity tween alone.
    core.platform.tweens->kill(layer);
    core.platform.tweens->to(layer, "opacity", 0, fadeMs, Ease::ExpoOut, [&core] { optionsMenuRemove(core); });
    core.platform.tweens->to(layer, "scale", closedScale, fadeMs, Ease::ExpoOut);
}

void optionsMenuRemove(Core& core)
{
    consoleLine(core, QStringLiteral("Options menu: remove"));
    QQuickItem* layer = core.layers.optionsMenuContainer;
    if (!layer)
        return;
    if (core.platform.tweens)
        core.platform.tweens->kill(layer);
    // Makes optionsMenuOpen false even when there is no menu item to remove.
    layer->setOpacity(0);
    if (!core.dialogs.optionsMenu)
        return;
    for (QQuickItem* menu : layer->childItems()) {
        // Entries and the tap-away area are handed to buttonRemove while their items still exist;
        // removeItem comes after.
        if (QQuickItem* container = child(menu, u"container"))
            for (QQuickItem* entry : container->childItems())
                buttonRemove(core, entry);
        buttonRemove(core, child(menu, u"borderline"));
        removeItem(menu);
    }
    core.dialogs.optionsMenu = nullptr;
}

void appExitWithLogout(Core& core)
{
    consoleLine(core, QStringLiteral("Application: exit with logout"));
    // Set before userLogout, because without tweens the change to the login screen completes at
    // once, and changeScreenComplete reads the flag there.
    core.login.exit = true;
    userLogout(core);
}

void appExit(Core& core)
{
    consoleLine(core, QStringLiteral("Application: exit"));
    if (core.uiHooks.quit)
        core.uiHooks.quit();
}
