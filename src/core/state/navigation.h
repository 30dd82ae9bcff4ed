// Which screen is shown, the change in progress, the back history and the containers of the shown and the leaving
// screen.
#pragma once

#include "core/tables/screens.h"
#include "platform/clock.h"

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <vector>

// How a screen change moves: forward pushes the left screen on the history, backward slides the other way, none
// rebuilds the shown screen in place.
enum class ChangeType { None, Forward, Backward };

struct NavigationState {
    ScreensList screensList = makeScreensList();
    ScreensHistoryList screensHistoryList;
    Screen currentScreen = Screen::Login;
    Screen oldScreen = Screen::Login;
    Screen nextScreen = Screen::Login;
    // While the answer of the open order's price request goes on to the order screen: its lines are not asked for
    // again, whatever the answer left unpriced.
    bool pricingLines = false;
    ChangeType changeScreenType = ChangeType::None;
    bool screenChanging = false;
    // A resize asked for while an operation was loading; the shown screen is rebuilt once the loading screen goes.
    bool resizePending = false;
    double uiProportionalRatio = 1;
    QPointer<QQuickItem> currentScreenSubContainer;
    QPointer<QQuickItem> oldScreenSubContainer;
    QPointer<QQuickItem> currentActionBar;
    QPointer<QQuickItem> oldActionBar;
    QPointer<QQuickItem> currentScrollContainer;
    QPointer<QQuickItem> oldScrollContainer;
    QPointer<QQuickItem> tabScrollContainer1;
    QPointer<QQuickItem> tabScrollContainer2;
    QPointer<QQuickItem> datePickerContainer1;
    QPointer<QQuickItem> datePickerContainer2;
    Screen clientsObjectsScreenSource = Screen::Login;
    // The screen that last opened the client picker forward; an edit of a client and its return keep it.
    Screen clientsScreenSource = Screen::Login;
    // The list whose figures the totals screen sums: the list it was opened from, kept while it is shown.
    Screen totalScreenSource = Screen::Login;
    bool talmuthLoadedObjectsToVisit = false;
    bool bannerShow = false;
    QPointer<QQuickItem> bannerScreen;
    // Delayed steps of the shown screen (list builds, late dialogs); every screen change cancels them.
    std::vector<TimerHandle> delayedCalls;
};
