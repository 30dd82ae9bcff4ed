// The eight display layers, bottom first, and which screen buffer is current.
#pragma once

#include <QPointer>
#include <QQuickItem>

struct LayerState {
    QPointer<QQuickItem> backgroundContainer;
    QPointer<QQuickItem> screenContainer1;
    QPointer<QQuickItem> screenContainer2;
    QPointer<QQuickItem> overlayContainer;
    QPointer<QQuickItem> loadingContainer;
    QPointer<QQuickItem> messagesContainer;
    QPointer<QQuickItem> optionsMenuContainer;
    QPointer<QQuickItem> debugContainer;
    QPointer<QQuickItem> currentScreenContainer;
    QPointer<QQuickItem> oldScreenContainer;
};
