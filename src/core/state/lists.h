// The scrolling list on screen, its rows and its search.
#pragma once

#include "platform/clock.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariant>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <vector>

class RecycledList;
struct StepperPress;

struct ListState {
    static constexpr double unset = std::numeric_limits<double>::quiet_NaN();

    QPointer<QQuickItem> scrollBounds;
    QPointer<QQuickItem> scrollBar;
    bool scrollEnabled = false;
    bool scrollActivated = false;
    int scrollActivationSensitivity = 48;
    double minTouchX = unset;
    double maxTouchX = unset;
    double minTouchY = unset;
    double maxTouchY = unset;
    double scrollYOffset = unset;
    double scrollYOverlap = unset;
    double scrollStartMouseY = unset;
    double scrollY1 = unset;
    double scrollY2 = unset;
    int scrollT1 = 0;
    int scrollT2 = 0;
    std::optional<QString> scrollOptimizationType;
    QList<QPointer<QQuickItem>> scrollContainerChildList;
    QVariantList scrollContainerData;
    QVariantList scrollContainerData1;
    QVariantList scrollContainerData2;
    int scrollContainerItemHeight = 0;
    int scrollContainerListItems = 0;
    std::vector<pugi::xml_node> dataXMLList1;
    std::vector<pugi::xml_node> dataXMLList2;
    QList<QPair<QPointer<QQuickItem>, QVariant>> currentVisibleScrollItems;
    std::shared_ptr<void> listAddRemoveQuantityTimer;
    QPointer<QQuickItem> changeQuantityList;
    QPointer<QQuickItem> searchNativeText;
    std::function<void()> searchFunction;
    QString searchQuery;
    QString searchQueryTab;
    // Where the shown screen's list stood when it was last left; navigation sets it on a backward or in-place
    // change and the list restores it once its rows are built.
    std::optional<double> rememberedScrollY;
    // The recycled list on screen and the stepper press in progress; both belong to the screen framework.
    std::shared_ptr<RecycledList> recycledList;
    // A block of recycled rows inside a list of fixed rows (the lines of a long order between its header rows and
    // its totals): its rows are refilled from the list's scroll offset while the fixed rows around it stay.
    std::shared_ptr<RecycledList> embeddedList;
    std::shared_ptr<StepperPress> stepperPress;
    // The delayed focus and rerun of the search field; a screen change drops them.
    std::shared_ptr<void> searchDelayed;
    // Counts the delayed steps of the product lists: a step runs only while it is the latest one asked for.
    int productListStep = 0;
    // Samples the finger's speed on every frame of a drag.
    TimerHandle scrollFrame;
};
