/*
 * Moves the current container by drag, throw or direct placement inside a fixed viewport.
 * scrollBuild() makes the bounds item that holds the viewport's top and height, then scrollCheck()
 * compares the list with it and connects touches, bar and a watcher on the list's y. Whatever
 * moves the list afterwards passes through that watcher, which places the bar and has the rows in
 * view shown or refilled. The list's y runs from scrollTop() down to scrollBottom(), so scrolling
 * further makes it smaller. The state is shared through core.lists until scrollRemove() takes it
 * down.
 */
#include "ui/lists/scrolling.h"

#include "core/core.h"
#include "core/tables/theme_tables.h"
#include "platform/display.h"
#include "platform/tween.h"
#include "ui/lists/recycled_list.h"
#include "ui/theme.h"

#include <QQuickWindow>
#include <algorithm>
#include <cmath>

namespace {

constexpr double viewportBottomMargin = 20;
constexpr double rubberBandFollow = 0.9; // past an end the list follows only a tenth of the finger
constexpr qint64 velocitySampleMs = 200;
constexpr double throwResistance = 600; // design pixels per second, per second
constexpr double throwMaxSeconds = 6;
constexpr double throwOvershootSeconds = 1;
constexpr double throwEndFraction = 0.1; // of the viewport, how far a throw may run past an end
constexpr qint64 settleMs = 700;
constexpr qint64 barFadeMs = 500;
constexpr double barMinLength = 100;
constexpr double barLeastLength = 10;
constexpr double staticCullAbove = 240;
constexpr double designWidth = 1080;
constexpr double touchBoxHalfShare = 0.5;

const QString boundsName = QStringLiteral("scrollBounds");
const QString barName = QStringLiteral("scrollBar");
const QString shieldName = QStringLiteral("scrollShield");
const QString watchName = QStringLiteral("scrollWatch");

void log(Core& core, const QString& line)
{
    if (core.hooks.addToConsole)
        core.hooks.addToConsole(line);
}

QQuickItem* container(const Core& core)
{
    return core.navigation.currentScrollContainer;
}

// Looks at direct children only, so an item of the same name deeper in the tree is not picked up
// by mistake.
QQuickItem* directChild(QQuickItem* parent, const QString& name)
{
    if (!parent)
        return nullptr;
    for (QQuickItem* item : parent->childItems())
        if (item->objectName() == name)
            return item;
    return nullptr;
}

double listHeight(const Core& core)
{
    QQuickItem* list = container(core);
    return list ? list->height() : 0;
}

// The finger's y in the coordinates of the list's parent (design pixels).
double fingerY(const Core& core, QPointF stagePos)
{
    QQuickItem* list = container(core);
    if (!list || !list->parentItem() || !core.platform.stage)
        return stagePos.y();
    // The parent stays still while the list moves; measured in the list's own coordinates, the
    // finger would shift with every step of the drag.
    return list->parentItem()->mapFromItem(core.platform.stage, stagePos).y();
}

void setShield(Core& core, bool on)
{
    if (QQuickItem* shield = directChild(container(core), shieldName)) {
        // Sized again on each call, because the list's height may have changed since scrollCheck()
        // made the shield.
        shield->setSize({std::max(designWidth, container(core)->width()), listHeight(core)});
        shield->setVisible(on);
    }
}

// The embedded block's rows follow the part of it inside the viewport.
void embeddedListLayout(Core& core)
{
    const auto& embedded = core.lists.embeddedList;
    QQuickItem* list = container(core);
    if (!embedded || !list || !embedded->container())
        return;
    // Scrolled distance less the block's own place: 500 scrolled with the block at 300 lays it out
    // at 200. While the block still starts below the viewport's top, it is laid out at 0.
    const double offset = scrollTop(core) - list->y();
    embedded->layout(std::max(0.0, offset - embedded->container()->y()));
}

void scrollOptimization(Core& core)
{
    QQuickItem* list = container(core);
    if (!list)
        return;
    const double top = scrollTop(core);
    const double y = list->y();
    const double H = scrollViewportHeight(core);
    if (core.lists.scrollOptimizationType == QStringLiteral("static")) {
        // The scrolled distance in whole pixels, 0 while the list is pulled below its top. With
        // 500 scrolled and a viewport of 1500, rows starting between 260 and 2000 are shown, and
        // one starting at 100 only if it is taller than 400.
        const double s = y < top ? std::abs(std::ceil(y - top)) : 0;
        const double low = s - staticCullAbove;
        const double high = std::ceil(s + H);
        for (const auto& row : core.lists.scrollContainerChildList)
            if (row)
                // A tall item (a document's header card) stays shown while any of it is in view.
                row->setVisible((row->y() > low || row->y() + row->height() > s) && row->y() < high);
        embeddedListLayout(core);
    } else if (core.lists.scrollOptimizationType == QStringLiteral("dynamic") && core.lists.recycledList) {
        // A list pulled past an end is laid out as if it stood at that end, so the pool keeps
        // showing the first or last rows.
        const double clamped = std::clamp(y, scrollBottom(core), top);
        core.lists.recycledList->layout(std::abs(clamped - top));
    }
}

void scrollBarUpdate(Core& core)
{
    QQuickItem* list = container(core);
    QQuickItem* bar = core.lists.scrollBar;
    if (!list)
        return;
    if (bar && core.lists.scrollEnabled) {
        const double top = scrollTop(core);
        const double bottom = scrollBottom(core);
        const double H = scrollViewportHeight(core);
        const double y = list->y();
        // The bar's share of the viewport is the viewport's share of the list: 1500 of 6000 gives
        // 375. Pulling the list 50 past an end shortens it to 325; only such a pull can take it
        // below 100, down to 10.
        const double over = y > top ? y - top : (y < bottom ? bottom - y : 0);
        double length = std::max(barMinLength, H / std::max(1.0, listHeight(core)) * H);
        length = std::max(barLeastLength, length - over);
        bar->setHeight(length);
        // Kept at 1 or more because it is the divisor below. With an overlap of 4500 and a bar of
        // 375, scrolling 2250 moves the bar 562.5, half of its free way.
        const double overlap = std::max(1.0, core.lists.scrollYOverlap);
        bar->setY(std::clamp(top + (top - y) * ((H - length) / overlap), top, top + H - length));
        // Stops a fade still running from the last scroll, which would otherwise go on lowering
        // the opacity.
        core.platform.tweens->kill(bar);
        bar->setOpacity(1);
    }
    // Runs without a bar too, since the rows in view depend on it.
    scrollOptimization(core);
}

void onMoved(Core& core)
{
    scrollBarUpdate(core);
}

void sampleVelocity(Core& core);

void dragBegin(Core& core, QPointF stagePos)
{
    QQuickItem* list = container(core);
    if (!list || !core.lists.scrollEnabled)
        return;
    log(core, QStringLiteral("Scroll: mouse down"));
    // Ends a throw or settling run, which would otherwise keep moving the list against the finger.
    core.platform.tweens->kill(list);
    // Still set when the finger catches a list that is running on from a throw. The rows filled so
    // far are then kept, so the report at the end covers both movements.
    if (!core.lists.scrollActivated) {
        core.lists.currentVisibleScrollItems.clear();
        if (core.lists.recycledList)
            core.lists.recycledList->forgetFilled();
    }
    const qint64 now = core.platform.clock->elapsedMs();
    // Both samples start at the place and time of the touch, so a drag shorter than the sampling
    // time gets its speed from its whole length.
    core.lists.scrollY1 = core.lists.scrollY2 = list->y();
    // Keeping this distance lets the list follow without a jump: a finger at 800 on a list at 200
    // gives 600, so moving it to 750 puts the list at 150.
    core.lists.scrollYOffset = fingerY(core, stagePos) - list->y();
    core.lists.scrollYOverlap = std::max(0.0, listHeight(core) - scrollViewportHeight(core));
    core.lists.scrollT1 = core.lists.scrollT2 = static_cast<int>(now);
    core.lists.scrollStartMouseY = ListState::unset;
    core.lists.scrollActivated = true;
    Core* corePtr = &core;
    // Sampling on frames as well as on moves lets the speed fall towards zero when the finger
    // rests before it lifts; dragEnd() drops the callback.
    core.lists.scrollFrame = core.platform.clock->onFrame([corePtr](qint64) { sampleVelocity(*corePtr); });
    // Rows take no touches while the list moves, so the row under the finger is not activated.
    setShield(core, true);
}

// Keeps a newer and an older sample of the list's place, at least 200 ms apart, for the speed at release.
void sampleVelocity(Core& core)
{
    QQuickItem* list = container(core);
    const qint64 now = core.platform.clock->elapsedMs();
    // The newer sample becomes the older one and the present place the newer. dragEnd() measures
    // from the older one, so the speed is averaged over some time instead of one jittery step.
    if (list && now - core.lists.scrollT2 > velocitySampleMs) {
        core.lists.scrollY2 = core.lists.scrollY1;
        core.lists.scrollT2 = core.lists.scrollT1;
        core.lists.scrollY1 = list->y();
        core.lists.scrollT1 = static_cast<int>(now);
    }
}

void dragMove(Core& core, QPointF stagePos)
{
    QQuickItem* list = container(core);
    if (!list || !core.lists.scrollEnabled || !core.lists.scrollActivated)
        return;
    const double finger = fingerY(core, stagePos);
    const double top = scrollTop(core);
    const double bottom = scrollBottom(core);
    double y = finger - core.lists.scrollYOffset;
    // The finger's place at the first move past an end is remembered, and nine tenths of what
    // follows is taken off. With the top at 200 and an offset of 600, a finger first past it at
    // 810 puts the list at 210, and at 910 it stands at 310 - 90 = 220.
    if (y > top || y < bottom) {
        if (std::isnan(core.lists.scrollStartMouseY))
            core.lists.scrollStartMouseY = finger;
        y -= (finger - core.lists.scrollStartMouseY) * rubberBandFollow;
    } else {
        // Back in range, so the next pull past an end starts from its own crossing point.
        core.lists.scrollStartMouseY = ListState::unset;
    }
    list->setY(y);
    sampleVelocity(core);
}

void settleTo(Core& core, double target)
{
    QQuickItem* list = container(core);
    Core* corePtr = &core;
    // scrollComplete() waits for the end of the run, so the shield stays up and the filled rows
    // are reported only once the list rests.
    core.platform.tweens->to(list, "y", target, settleMs, Ease::QuintOut, [corePtr] { scrollComplete(*corePtr); });
}

// How fast the quintic ease-out leaves its start, in eased distance per unit of progress.
constexpr double quintStartRate = 5;

// The time a run of `distance` takes when it leaves at `speed` on the quintic ease-out.
double runSeconds(double distance, double speed)
{
    // The curve starts at five times its average speed, so a run of 600 at 3000 per second takes 1
    // second. The speed must not be zero.
    return quintStartRate * distance / speed;
}

// How long a run of `distance` from `toEdge` before an end spends past that end.
double secondsPastEnd(double distance, double toEdge, double speed)
{
    // The curve has covered 1 - (1 - t)^5 of the way at progress t, so the time left after passing
    // the edge is the fifth root of the remaining share. For a run of 1000 with the edge at
    // 968.75, the share left is 1/32 and its fifth root 1/2: half the run's time is spent past the
    // end.
    const double share = distance > 0 ? std::clamp(toEdge / distance, 0.0, 1.0) : 0;
    return runSeconds(distance, speed) * std::pow(1 - share, 1.0 / quintStartRate);
}

// A throw: the list leaves the finger at the finger's speed and slows down against a steady resistance, over the
// distance that resistance allows. A run that would pass an end stops a little beyond it, spending no longer
// than the overshoot allowance out there, and then settles back onto it.
void throwList(Core& core, double velocity)
{
    QQuickItem* list = container(core);
    const double top = scrollTop(core);
    const double bottom = scrollBottom(core);
    const double H = scrollViewportHeight(core);
    const double start = list->y();
    const double speed = std::abs(velocity);
    // Without speed there is no run to make, and the time formula would divide by zero.
    if (speed <= 0) {
        scrollComplete(core);
        return;
    }
    const double direction = velocity > 0 ? 1 : -1;
    // The second limit keeps the run within 6 seconds. At 1200 per second the resistance allows
    // 1200, less than 1440, and the run takes 5 seconds; at 3000 it would allow 7500, so the limit
    // of 3600 holds and the run takes 6.
    double distance = std::min(speed * speed / (2 * throwResistance), speed * throwMaxSeconds / quintStartRate);
    const double target = start + direction * distance;
    if (target > top || target < bottom) {
        // The furthest the list may go past the end: 150 for a viewport of 1500. Multiplying by
        // the direction below keeps the distances positive for throws either way.
        const double end = target > top ? top + throwEndFraction * H : bottom - throwEndFraction * H;
        const double toEdge = std::max(0.0, direction * ((target > top ? top : bottom) - start));
        distance = std::min(distance, direction * (end - start));
        // The longest run that stays within the allowance past the end.
        if (secondsPastEnd(distance, toEdge, speed) > throwOvershootSeconds) {
            // Halves the range between a run that just reaches the edge, which spends no time past
            // it, and one that stays out too long. low is kept on the side that fits the
            // allowance, so it is the result.
            double low = toEdge;
            double high = distance;
            for (int i = 0; i < 40; ++i) {
                const double middle = (low + high) / 2;
                (secondsPastEnd(middle, toEdge, speed) > throwOvershootSeconds ? high : low) = middle;
            }
            distance = low;
        }
    }
    const auto ms = static_cast<qint64>(std::round(runSeconds(distance, speed) * 1000));
    // A run that rounds to no time at all is ended here instead of being given to a tween.
    if (ms <= 0) {
        scrollComplete(core);
        return;
    }
    Core* corePtr = &core;
    core.platform.tweens->to(list, "y", start + direction * distance, ms, Ease::QuintOut, [corePtr, top, bottom] {
        QQuickItem* moved = container(*corePtr);
        if (moved && moved->y() > top)
            settleTo(*corePtr, top);
        else if (moved && moved->y() < bottom)
            settleTo(*corePtr, bottom);
        else
            scrollComplete(*corePtr);
    });
}

void dragEnd(Core& core, QPointF)
{
    QQuickItem* list = container(core);
    if (!list || !core.lists.scrollEnabled)
        return;
    log(core, QStringLiteral("Scroll: mouse up"));
    core.lists.scrollFrame.reset();
    // The drag never began for this list or was ended meanwhile, so there is no sample to throw
    // from.
    if (!core.lists.scrollActivated) {
        scrollComplete(core);
        return;
    }
    const double top = scrollTop(core);
    const double bottom = scrollBottom(core);
    const double y = list->y();
    // Released past an end, the list goes straight back whatever its speed.
    if (y > top) {
        settleTo(core, top);
    } else if (y < bottom) {
        settleTo(core, bottom);
    } else {
        core.platform.tweens->kill(list);
        const qint64 elapsed = core.platform.clock->elapsedMs() - core.lists.scrollT2;
        // Speed since the older sample in design pixels per second: 300 in 250 ms gives 1200. With
        // no time passed it counts as 0, which ends the scroll without a throw.
        const double velocity = elapsed > 0 ? (y - core.lists.scrollY2) / (static_cast<double>(elapsed) / 1000) : 0;
        throwList(core, velocity);
    }
}

} // namespace

void stageCalculateUiRatio(Core& core)
{
    log(core, QStringLiteral("Stage: calculate ui ratio"));
    Stage* stage = core.platform.stage;
    if (!stage || stage->width() <= 0)
        return;
    // Design pixels per stage pixel: a stage 540 wide gives 2. The drag threshold is compared on
    // the stage, so it is divided by this ratio; a sensitivity of 40 becomes 40 * 0.5 / 2 = 10.
    core.navigation.uiProportionalRatio = designWidth / stage->width();
    // A press becomes a drag once it leaves the touch box, half its side each way.
    stage->dragThreshold
        = core.lists.scrollActivationSensitivity * touchBoxHalfShare / core.navigation.uiProportionalRatio;
    const QScreen* screen = stage->window() ? stage->window()->screen() : nullptr;
    if (!screen)
        return;
    const QSize full = screen->size() * screen->devicePixelRatio();
    const int dpi = static_cast<int>(screen->physicalDotsPerInch());
    if (const auto density = densityClassOf(full.width(), full.height(), dpi)) {
        log(core, QStringLiteral("Stage: dpi = ") + QLatin1String(density->density->label));
        log(core, QStringLiteral("Stage: dp = ") + QLatin1String(density->size->label));
    }
}

double scrollViewportHeight(const Core& core)
{
    return core.lists.scrollBounds ? core.lists.scrollBounds->height() : 0;
}

double scrollTop(const Core& core)
{
    return core.lists.scrollBounds ? core.lists.scrollBounds->y() : 0;
}

// The list's y when scrolled to its end: a top of 200 and an overlap of 4500 give -4300. While
// scrolling is off or the overlap is not known it equals the top, so clamping between the two
// leaves one place.
double scrollBottom(const Core& core)
{
    const double overlap = std::isnan(core.lists.scrollYOverlap) ? 0 : core.lists.scrollYOverlap;
    return scrollTop(core) - (core.lists.scrollEnabled ? overlap : 0);
}

void scrollBuild(Core& core)
{
    log(core, QStringLiteral("Scroll: build"));
    // Stays off until scrollCheck() finds the list taller than the viewport.
    core.lists.scrollEnabled = false;
    QQuickItem* list = container(core);
    if (!list || !list->parentItem() || !core.platform.stage)
        return;
    QQuickItem* parent = list->parentItem();
    QQuickItem* bounds = directChild(parent, boundsName);
    // Existing bounds are kept, because by now the list may be scrolled and its y would no longer
    // mark the viewport's top.
    if (!bounds) {
        // The viewport reaches from the list's top to 20 above the stage's bottom: on a stage 960
        // high with a ratio of 2 and the list at 100, that is 860 * 2 - 20 = 1700.
        const double stageY = list->mapToItem(core.platform.stage, QPointF(0, 0)).y();
        const double H
            = (core.platform.stage->height() - stageY) * core.navigation.uiProportionalRatio - viewportBottomMargin;
        bounds
            = makeRectangle(parent, {list->x(), list->y(), 1, std::max(0.0, H)}, QColor(255, 255, 255, 0), boundsName);
    }
    core.lists.scrollBounds = bounds;
}

void scrollCheck(Core& core, ScrollKind kind, bool restoreOffset)
{
    log(core, QStringLiteral("Scroll: check"));
    QQuickItem* list = container(core);
    core.lists.currentVisibleScrollItems.clear();
    core.lists.scrollOptimizationType = kind == ScrollKind::Static ? QStringLiteral("static")
        : kind == ScrollKind::Dynamic                              ? QStringLiteral("dynamic")
                                                                   : QStringLiteral("none");
    if (!list || !core.lists.scrollBounds)
        return;
    QQuickItem* parent = list->parentItem();
    const double H = scrollViewportHeight(core);
    list->setWidth(std::max(list->width(), designWidth));

    // The shield catches touches over the whole list while it moves.
    removeItem(directChild(list, shieldName));
    QQuickItem* shield
        = makeRectangle(list, {0, 0, list->width(), list->height()}, QColor(255, 255, 255, 0), shieldName);
    shield->setZ(10);
    shield->setVisible(false);
    Core* corePtr = &core;
    // Touching a moving list stops it where it is; if no drag follows, the release ends the
    // scroll.
    core.platform.stage->setTouch(shield,
        {.press = [corePtr] { corePtr->platform.tweens->kill(container(*corePtr)); },
            .release = [corePtr] { scrollComplete(*corePtr); }});
    // The list is a drag area even when it cannot scroll, so a press that moves away is no tap.
    core.platform.stage->setDrag(list,
        {.begin = [corePtr](QPointF p) { dragBegin(*corePtr, p); },
            .move = [corePtr](QPointF p) { dragMove(*corePtr, p); },
            .end = [corePtr](QPointF p) { dragEnd(*corePtr, p); }});

    // A watcher left from an earlier check would make each move update the bar and rows twice.
    delete core.lists.scrollBounds->findChild<QObject*>(watchName, Qt::FindDirectChildrenOnly);
    // A list that fits keeps its shield and drag area but gets no bar and no watcher.
    if (list->height() <= H)
        return;

    core.lists.scrollEnabled = true;
    log(core, QStringLiteral("Scroll: optimization build"));
    core.lists.scrollContainerChildList.clear();
    if (kind == ScrollKind::Static) {
        log(core, QStringLiteral("Scroll: optimization build - static"));
        const QQuickItem* embedded = core.lists.embeddedList ? core.lists.embeddedList->container() : nullptr;
        for (QQuickItem* row : list->childItems())
            if (row != shield && row != embedded)
                core.lists.scrollContainerChildList.push_back(row);
    } else if (kind == ScrollKind::Dynamic) {
        log(core, QStringLiteral("Scroll: optimization build - dynamic"));
    }
    core.lists.scrollYOverlap = std::max(0.0, list->height() - H);
    const double top = scrollTop(core);
    if (restoreOffset && core.lists.rememberedScrollY) {
        const double y = *core.lists.rememberedScrollY;
        // The list may be shorter than when its place was remembered. With the top at 200 and an
        // overlap of 1000, a remembered -1500 becomes -800.
        list->setY(y > top ? top : (top - y > core.lists.scrollYOverlap ? top - core.lists.scrollYOverlap : y));
    }

    // Rows scroll under the tabs and the action bar, which take the touches that land on them.
    list->setZ(1);
    if (QQuickItem* tabs = directChild(parent, QStringLiteral("tabs"))) {
        tabs->setZ(2);
        core.platform.stage->setBlocking(tabs, true);
    }
    if (core.navigation.currentActionBar) {
        core.navigation.currentActionBar->setZ(3);
        core.platform.stage->setBlocking(core.navigation.currentActionBar, true);
    }

    removeItem(directChild(parent, barName));
    QQuickItem* bar = core.platform.symbols->create(QStringLiteral("ScrollBar"), core.user.uiTheme, parent);
    if (bar) {
        const Theme theme = currentTheme(core);
        bar->setObjectName(barName);
        bar->setX(list->x() + list->width() - bar->width() - 5);
        bar->setZ(2);
        tint(bar, QColor::fromRgb(themeColour(ThemeColour::ScrollBar, theme)));
    }
    core.lists.scrollBar = bar;
    // Owned by the bounds item, so the connection ends with it; the name lets the next check or
    // scrollRemove() find and delete it sooner.
    auto* watch = new QObject(core.lists.scrollBounds);
    watch->setObjectName(watchName);
    QObject::connect(list, &QQuickItem::yChanged, watch, [corePtr] { onMoved(*corePtr); });
    // A restored place was set before the watcher was connected, so the rows have to be laid out
    // once here. This also makes the bar opaque, which is why it is hidden again afterwards.
    scrollBarUpdate(core);
    if (kind == ScrollKind::Static)
        embeddedListLayout(core);
    if (bar)
        bar->setOpacity(0);
}

// The common end of drags, throws and settling runs: the rows take touches again, the bar fades,
// and the rows filled during the whole movement are reported together.
void scrollComplete(Core& core)
{
    if (!core.lists.scrollEnabled)
        return;
    log(core, QStringLiteral("Scroll: complete"));
    core.lists.scrollActivated = false;
    core.platform.tweens->kill(container(core));
    if (core.lists.scrollBar) {
        core.platform.tweens->kill(core.lists.scrollBar);
        core.platform.tweens->to(core.lists.scrollBar, "opacity", 0, barFadeMs, Ease::Linear);
    }
    setShield(core, false);
    auto& visible = core.lists.currentVisibleScrollItems;
    // Drops the entries whose item no longer exists.
    visible.erase(
        std::remove_if(visible.begin(), visible.end(), [](const auto& entry) { return !entry.first; }), visible.end());
    if (core.lists.recycledList)
        core.lists.recycledList->reportFilled();
}

// With the flag off, the bounds, the bar and the enabled state stay, so the list can be rebuilt
// and checked again in the same viewport.
void scrollRemove(Core& core, bool removeBoundsAndBar)
{
    log(core, QStringLiteral("Scroll: remove"));
    QQuickItem* list = container(core);
    if (list) {
        core.platform.tweens->kill(list);
        if (core.lists.scrollBar)
            core.platform.tweens->kill(core.lists.scrollBar);
        core.platform.stage->clearDrag(list);
        removeItem(directChild(list, shieldName));
    }
    core.lists.scrollActivated = false;
    core.lists.scrollFrame.reset();
    // A stepper held while its screen goes ends with it, writing nothing.
    if (removeBoundsAndBar)
        core.lists.stepperPress.reset();
    // Goes before the early return, so later changes of the list's y no longer reach the bar or
    // the pool.
    if (core.lists.scrollBounds)
        delete core.lists.scrollBounds->findChild<QObject*>(watchName, Qt::FindDirectChildrenOnly);
    if (!core.lists.scrollEnabled)
        return;
    if (removeBoundsAndBar) {
        core.lists.scrollEnabled = false;
        removeItem(core.lists.scrollBounds);
        removeItem(core.lists.scrollBar);
        core.lists.scrollBounds = nullptr;
        core.lists.scrollBar = nullptr;
        core.lists.scrollContainerChildList.clear();
        core.lists.recycledList.reset();
        core.lists.embeddedList.reset();
        core.lists.scrollOptimizationType = QString();
    } else if (core.lists.scrollBar) {
        core.lists.scrollBar->setOpacity(0);
    }
}

// Takes the list's own y, not a content offset. A running throw is stopped first, or its next step
// would undo the placement.
void scrollTo(Core& core, double y)
{
    QQuickItem* list = container(core);
    if (!list || !core.lists.scrollEnabled)
        return;
    core.platform.tweens->kill(list);
    list->setY(std::clamp(y, scrollBottom(core), scrollTop(core)));
    // The move made the bar opaque through the watcher, and no gesture follows that would fade it.
    if (core.lists.scrollBar)
        core.lists.scrollBar->setOpacity(0);
}

// Moves the list only as far as needed, and not at all when the row is in view. With the top at
// 200, a viewport of 1500 and the list at -300, the view covers 500 to 2000; a row from 1950 to
// 2100 moves the list to 200 - 600 = -400.
void scrollIntoView(Core& core, double contentY, double height)
{
    QQuickItem* list = container(core);
    if (!list || !core.lists.scrollEnabled)
        return;
    const double top = scrollTop(core);
    const double H = scrollViewportHeight(core);
    const double offset = top - list->y();
    if (contentY < offset)
        scrollTo(core, top - contentY);
    else if (contentY + height > offset + H)
        scrollTo(core, top - (contentY + height - H));
}
