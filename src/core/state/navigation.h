// Which screen is shown, the change in progress, and the containers of the shown and the leaving screen.
#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>

struct NavigationState {
    int currentScreen = 0;
    int oldScreen = 0;
    int nextScreen = 0;
    QString changeScreenType = QStringLiteral("none");
    bool screenChanging = false;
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
    int clientsObjectsScreenSource = 0;
    bool talmuthLoadedObjectsToVisit = false;
    bool bannerShow = false;
    QPointer<QQuickItem> bannerScreen;
};
