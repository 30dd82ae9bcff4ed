#include "drive/driver.h"

#include "platform/browser.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/http.h"
#include "platform/markup.h"
#include "platform/position.h"
#include "platform/sound.h"
#include "platform/tween.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QQmlProperty>
#include <QTest>
#include <QTextDocument>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <limits>

namespace {

constexpr qint64 settleHorizonMs = 1500;
constexpr qint64 settleVirtualCapMs = 60000;
// Delays of no length that one settle runs, so that one that keeps scheduling itself cannot hold it.
constexpr int dueNowCap = 1000;
constexpr qint64 networkWaitCapMs = 20000;
// A drag moves the finger once a frame; without a duration it lasts as long as a quick flick.
constexpr qint64 frameMs = 16;
constexpr qint64 flickMs = 128;
// Frames the finger rests at the end of a drag that must not throw the list.
constexpr int holdSteps = 20;

bool effectivelyVisible(const QQuickItem* item)
{
    for (const QQuickItem* at = item; at; at = at->parentItem()) {
        if (!at->isVisible() || at->opacity() <= 0.01)
            return false;
    }
    return true;
}

void collect(QQuickItem* item, QList<QQuickItem*>& out)
{
    if (!item->isVisible() || item->opacity() <= 0.01)
        return;
    out.append(item);
    QList<QQuickItem*> children = item->childItems();
    std::stable_sort(children.begin(), children.end(), [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
    for (QQuickItem* c : children)
        collect(c, out);
}

// Where a person would aim at an element: the middle of what it draws, which for a drawn element is the bounds of
// its children (an icon draws to the left of its origin), and for a text its own box.
QRectF visualArea(QQuickItem* item)
{
    QRectF area = item->childrenRect();
    if (area.isEmpty())
        area = QRectF(0, 0, item->width(), item->height());
    return item->mapRectToScene(area);
}

QPointF visualCentre(QQuickItem* item)
{
    return visualArea(item).center();
}

// The child of `top` that holds the element: its layer when `top` is the stage, its row when `top` is a list.
QQuickItem* layerChild(QQuickItem* element, const QQuickItem* top)
{
    while (element && element->parentItem() != top)
        element = element->parentItem();
    return element;
}

double visualHeight(QQuickItem* item)
{
    return visualArea(item).height();
}

} // namespace

QString shownText(const QQuickItem* item)
{
    if (!item)
        return {};
    const QMetaObject* meta = item->metaObject();
    if (meta->indexOfProperty("displayText") >= 0)
        return item->property("displayText").toString();
    if (meta->indexOfProperty("text") < 0)
        return {};
    const QString text = item->property("text").toString();
    // QML's Text.PlainText is 0 and Text.AutoText 2, which draws markup only where the text looks like it; the
    // other formats always draw it.
    const QVariant format = item->property("textFormat");
    const int kind = format.isValid() ? format.toInt() : 2;
    const bool markup = kind == 2 ? Qt::mightBeRichText(text) : kind != 0;
    return (markup ? Markup::raw(text).plainText() : text).trimmed();
}

Driver::Driver(DriveTarget target)
    : m_target(std::move(target))
{
}

void Driver::settle()
{
    QElapsedTimer realTime;
    realTime.start();
    qint64 virtualSpent = 0;
    int dueNowRuns = 0;
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const bool network = awaitingAnswer();
        const bool background = QThreadPool::globalInstance()->activeThreadCount() > 0
            || (m_target.backgroundBusy && m_target.backgroundBusy());
        if (network || background) {
            if (realTime.elapsed() > networkWaitCapMs)
                return;
            waitForEvents(20);
            continue;
        }
        if (m_held)
            return;
        const bool finishing = m_target.tweens && m_target.tweens->running(Lasting::Finite);
        const qint64 next = m_target.clock ? m_target.clock->msUntilNextSingleShot() : -1;
        if (!finishing) {
            // What is due now runs without moving the clock.
            if (next == 0 && dueNowRuns++ < dueNowCap) {
                m_target.clock->advance(0);
                continue;
            }
            // Behind an endless animation (the loading screen's) the display never comes to rest: it waits on an
            // answer, a person, or a delay (the three-second position settle) that only `wait` passes. No time
            // moves on there.
            const bool endless = m_target.tweens && m_target.tweens->running(Lasting::Endless);
            if (endless || next < 0 || next > settleHorizonMs)
                return;
        }
        if (virtualSpent >= settleVirtualCapMs)
            return;
        const qint64 step = finishing ? frameMs : std::max<qint64>(1, next);
        m_target.clock->advance(step);
        virtualSpent += step;
    }
}

bool Driver::awaitingAnswer()
{
    const int out = m_target.http ? m_target.http->inFlight() : 0;
    if (out == 0) {
        m_awaited = 0;
        m_answerWait.invalidate();
        return false;
    }
    // Another request on its way is waited for afresh, and the ones still out with it.
    if (out > m_awaited || !m_answerWait.isValid())
        m_answerWait.start();
    m_awaited = out;
    return m_answerWait.elapsed() <= networkWaitCapMs;
}

void Driver::waitForEvents(int ms)
{
    // processEvents with a time limit returns at once when nothing is queued, so a loop over it would spin; this
    // sleeps until a reply, a finished job or the timer wakes it.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.processEvents(QEventLoop::WaitForMoreEvents);
}

bool Driver::onStage(QQuickItem* item) const
{
    const QRectF stageRect(QPointF(0, 0), m_target.window->size());
    const QPointF centre = visualCentre(item);
    return stageRect.contains(centre);
}

QQuickItem* Driver::findText(const QString& text, bool allowOffStage, bool partialToo) const
{
    QList<QQuickItem*> all;
    collect(m_target.window->contentItem(), all);
    QQuickItem* exact = nullptr;
    QQuickItem* partial = nullptr;
    // Topmost first: a dialog's button wins over the screen beneath.
    for (auto it = all.crbegin(); it != all.crend(); ++it) {
        QQuickItem* item = *it;
        const QString shown = shownText(item);
        if (shown.isEmpty() || !effectivelyVisible(item))
            continue;
        if (!allowOffStage && !onStage(item))
            continue;
        if (shown == text && !exact)
            exact = item;
        else if (!partial && shown.contains(text))
            partial = item;
    }
    return exact || !partialToo ? exact : partial;
}

QList<QQuickItem*> Driver::findNamed(const QString& name, QQuickItem* within) const
{
    QList<QQuickItem*> all;
    collect(within ? within : m_target.window->contentItem(), all);
    QList<QQuickItem*> found;
    for (auto it = all.crbegin(); it != all.crend(); ++it) {
        QQuickItem* item = *it;
        if (item->objectName() == name || item->property("frame").toString() == name)
            found.append(item);
    }
    return found;
}

void Driver::press(QPointF pos)
{
    QTest::mousePress(m_target.window, Qt::LeftButton, {}, pos.toPoint());
}

void Driver::moveTo(QPointF pos)
{
    QTest::mouseMove(m_target.window, pos.toPoint());
}

void Driver::release(QPointF pos)
{
    QTest::mouseRelease(m_target.window, Qt::LeftButton, {}, pos.toPoint());
}

void Driver::drag(QPointF from, QPointF to, qint64 ms, bool hold)
{
    dragAlong({from, to}, ms, hold);
}

void Driver::dragAlong(const QList<QPointF>& path, qint64 ms, bool hold)
{
    press(path.first());
    // One move a frame, the frames sharing the whole time, so that the finger reaches the end as the time is up.
    const qint64 moves = std::max<qint64>(1, (ms + frameMs / 2) / frameMs);
    for (qsizetype leg = 1; leg < path.size(); ++leg) {
        const QPointF from = path.at(leg - 1);
        const QPointF to = path.at(leg);
        qint64 spent = 0;
        for (qint64 i = 1; i <= moves; ++i) {
            moveTo(from + (to - from) * (double(i) / double(moves)));
            const qint64 until = ms * i / moves;
            m_target.clock->advance(until - spent);
            spent = until;
            QCoreApplication::processEvents();
        }
    }
    if (hold) {
        for (int i = 0; i < holdSteps; ++i) {
            moveTo(path.last());
            m_target.clock->advance(frameMs);
            QCoreApplication::processEvents();
        }
    }
    release(path.last());
}

bool Driver::scrollIntoView(QQuickItem* item, const QString& what)
{
    QPointer<QQuickItem> guard(item);
    const QSizeF size = m_target.window->size();
    for (int attempt = 0; attempt < 200 && !onStage(item); ++attempt) {
        const QPointF centre = visualCentre(item);
        // Drag the list by at most 0.4 of a screen towards the item, from the middle of the stage, so that the
        // finger never leaves the window.
        const double reach = size.height() * 0.4;
        const double distance = std::clamp(size.height() / 2 - centre.y(), -reach, reach);
        const QPointF from(size.width() / 2, size.height() / 2);
        // Under the loading screen or a dialog the finger would land on them, not on the list.
        QQuickItem* taker = m_target.stage->touchTakerAt(from);
        if (taker && layerChild(taker, m_target.stage) != layerChild(item, m_target.stage)) {
            m_error = QStringLiteral("%1 is covered by %2").arg(what, coverName(taker));
            return false;
        }
        const double before = centre.y();
        drag(from, from + QPointF(0, distance), flickMs, true);
        settle();
        if (!guard)
            return false;
        const double after = visualCentre(item).y();
        if (std::abs(after - before) < 1)
            return false;
    }
    return onStage(item);
}

QList<QPointF> Driver::touchPoints() const
{
    QList<QQuickItem*> all;
    collect(m_target.window->contentItem(), all);
    QList<QPointF> points;
    for (QQuickItem* item : all) {
        if (!m_target.stage->hasTouch(item) || !effectivelyVisible(item) || !onStage(item))
            continue;
        const QPointF centre = visualCentre(item);
        if (centre.x() < m_target.window->width() && centre.y() < m_target.window->height()
            && m_target.stage->touchTargetAt(centre) == item)
            points.append(centre);
    }
    return points;
}

void Driver::tapAt(QPointF pos)
{
    press(pos);
    m_target.clock->advance(50);
    QCoreApplication::processEvents();
    release(pos);
}

Driver::Reach Driver::reach(QQuickItem* item, QQuickItem** cover) const
{
    QQuickItem* taker = m_target.stage->touchTakerAt(visualCentre(item));
    if (cover)
        *cover = taker;
    if (!taker)
        return Reach::Nothing;
    // The element that takes the touch is the item's own when it lies in the same layer and, for a list row, in
    // the same row: a row's active area is drawn over its texts, a button's over its label.
    bool own = layerChild(taker, m_target.stage) == layerChild(item, m_target.stage);
    if (QQuickItem* list = listOf(item); own && list)
        own = list->isAncestorOf(taker) && layerChild(taker, list) == layerChild(item, list);
    if (QQuickItem* row = rowOf(item); own && row)
        own = rowOf(taker) == row;
    if (!own)
        return Reach::Covered;
    // A blocking element of its own (a dialog's background under its message) acts on nothing.
    return m_target.stage->hasTouch(taker) ? Reach::Item : Reach::Nothing;
}

QQuickItem* Driver::rowOf(QQuickItem* item) const
{
    return m_target.rowOf ? m_target.rowOf(item) : nullptr;
}

QQuickItem* Driver::listOf(QQuickItem* item) const
{
    for (QQuickItem* at = item->parentItem(); at && at != m_target.stage; at = at->parentItem()) {
        if (m_target.stage->hasDrag(at))
            return at;
    }
    return nullptr;
}

QString Driver::coverName(QQuickItem* cover) const
{
    const QString layer = m_target.layerName ? m_target.layerName(cover) : QString();
    if (!layer.isEmpty())
        return layer;
    return cover->objectName().isEmpty() ? QStringLiteral("another element") : u'@' + cover->objectName();
}

bool Driver::uncover(QQuickItem* item, const QString& what)
{
    QPointer<QQuickItem> guard(item);
    for (int attempt = 0; attempt < 4; ++attempt) {
        QQuickItem* cover = nullptr;
        if (!guard)
            return false;
        if (reach(item, &cover) != Reach::Covered)
            return true;
        // Only a list row moves, and only out from under what lies outside its list: the loading screen, a
        // dialog or the options menu covers the whole list, and so stays over it wherever it is dragged.
        QQuickItem* list = listOf(item);
        if (!list || list->isAncestorOf(cover) || !dragFromUnder(item, list)) {
            m_error = QStringLiteral("%1 is covered by %2").arg(what, coverName(cover));
            return false;
        }
    }
    QQuickItem* cover = nullptr;
    if (guard && reach(item, &cover) == Reach::Covered) {
        m_error = QStringLiteral("%1 is covered by %2").arg(what, coverName(cover));
        return false;
    }
    return bool(guard);
}

bool Driver::dragFromUnder(QQuickItem* item, QQuickItem* list)
{
    const QSizeF size = m_target.window->size();
    const QPointF centre = visualCentre(item);
    const double x = std::clamp(centre.x(), 1.0, size.width() - 1);
    // The stretches of the item's column where a touch reaches the list itself.
    const auto open = [&](double y) {
        QQuickItem* taker = m_target.stage->touchTakerAt(QPointF(x, y));
        return !taker || list->isAncestorOf(taker);
    };
    constexpr double sampleStep = 2;
    double bestLo = 0;
    double bestHi = -1;
    double bestDistance = std::numeric_limits<double>::max();
    for (double y = 1; y < size.height(); y += sampleStep) {
        if (!open(y))
            continue;
        const double lo = y;
        while (y + sampleStep < size.height() && open(y + sampleStep))
            y += sampleStep;
        const double hi = y;
        const double distance = std::min(std::abs(lo - centre.y()), std::abs(hi - centre.y()));
        if (distance < bestDistance) {
            bestDistance = distance;
            bestLo = lo;
            bestHi = hi;
        }
    }
    if (bestHi < bestLo)
        return false;
    // The whole item and a margin inside the open stretch, or its middle where the stretch is narrower.
    const double half = visualHeight(item) / 2 + 8;
    const double target
        = bestHi - bestLo > 2 * half ? std::clamp(centre.y(), bestLo + half, bestHi - half) : (bestLo + bestHi) / 2;
    const double distance = target - centre.y();
    // The finger goes down in the open stretch, so that the list takes it, and stays in the window.
    const double fromY = std::clamp(
        (bestLo + bestHi) / 2, std::max(1.0, 1 - distance), std::min(size.height() - 1, size.height() - 1 - distance));
    if (!open(fromY))
        return false;
    const QPointF from(x, fromY);
    QList<QPointF> path{from};
    // A move shorter than the drag threshold would be a tap: the finger goes further first and comes back.
    const double beyond = m_target.stage->dragThreshold * 2;
    if (std::abs(distance) < beyond)
        path.append(from + QPointF(0, fromY + beyond < size.height() - 1 ? beyond : -beyond));
    path.append(from + QPointF(0, distance));
    const double before = centre.y();
    QPointer<QQuickItem> guard(item);
    dragAlong(path, flickMs, true);
    settle();
    return guard && std::abs(visualCentre(item).y() - before) >= 1;
}

std::optional<QPointF> Driver::aimAtItem(QQuickItem* item, const QString& what)
{
    if (!item)
        return std::nullopt;
    QPointer<QQuickItem> guard(item);
    if (!onStage(item) && !scrollIntoView(item, what)) {
        if (m_error.isEmpty())
            m_error = QStringLiteral("cannot bring %1 into view").arg(what);
        return std::nullopt;
    }
    if (!guard || !uncover(item, what))
        return std::nullopt;
    if (reach(item) != Reach::Item) {
        m_error = QStringLiteral("nothing takes a touch on %1").arg(what);
        return std::nullopt;
    }
    return visualCentre(item);
}

QQuickItem* Driver::findShown(const QString& text)
{
    // An element that shows the whole text is meant before one that only holds it, wherever each lies: a row
    // out of view or hidden under the tabs is brought out rather than its namesake with more text in view.
    // A long list builds only the rows that fit: one further down is brought into view first.
    for (const bool partial : {false, true}) {
        QQuickItem* item = findText(text, false, partial);
        if (!item)
            item = findText(text, true, partial);
        if (!item && m_target.bringIntoView && m_target.bringIntoView(text, !partial)) {
            settle();
            item = findText(text, false, partial);
            if (!item)
                item = findText(text, true, partial);
        }
        if (item)
            return item;
    }
    return nullptr;
}

std::optional<QPointF> Driver::aimAtText(const QString& text)
{
    QQuickItem* item = findShown(text);
    const QString what = u'"' + text + u'"';
    if (!item) {
        m_error = QStringLiteral("no element shows %1").arg(what);
        return std::nullopt;
    }
    QPointer<QQuickItem> guard(item);
    if (!onStage(item) && !scrollIntoView(item, what)) {
        if (m_error.isEmpty())
            m_error = QStringLiteral("cannot bring %1 into view").arg(what);
        return std::nullopt;
    }
    if (!guard || !uncover(item, what))
        return std::nullopt;
    if (reach(item) == Reach::Nothing) {
        // A row whose text takes no touch is worked by its control (a radio button, a checkbox), as a person would.
        if (QQuickItem* control = touchableInRow(item))
            return aimAtItem(control, QStringLiteral("the control of %1").arg(what));
    }
    return aimAtItem(item, what);
}

QQuickItem* Driver::touchableInRow(QQuickItem* text) const
{
    // A row lies inside its list: the list itself, and what holds it, are no row; nor is a group of rows around
    // a list row.
    QQuickItem* listRow = rowOf(text);
    for (QQuickItem* row = text->parentItem(); row && row != m_target.stage && !m_target.stage->hasDrag(row);
         row = row == listRow ? nullptr : row->parentItem()) {
        QList<QQuickItem*> inside;
        collect(row, inside);
        // The row's own selection control wins over its icons: a store's name chooses the store, while the icon
        // beside it leads to its storage locations.
        QQuickItem* first = nullptr;
        for (QQuickItem* candidate : inside) {
            // A control under another layer still counts: aiming at it then names what covers it.
            if (candidate == text || !m_target.stage->hasTouch(candidate) || !effectivelyVisible(candidate)
                || !m_target.stage->touchTakerAt(visualCentre(candidate)))
                continue;
            const QString name = candidate->objectName();
            if (name == QLatin1String("radio_button") || name == QLatin1String("checkbox"))
                return candidate;
            if (!first)
                first = candidate;
        }
        if (first)
            return first;
        // Stop at the first enclosing element wider than the text's row would be: the list itself.
        if (row->childItems().size() > 1 && row->height() > text->height() * 6)
            return nullptr;
    }
    return nullptr;
}

std::optional<QPointF> Driver::aim(const QString& target)
{
    if (target.startsWith(QLatin1Char('@'))) {
        const qsizetype in = target.indexOf(QLatin1String(" in "));
        return in < 0 ? aimAtNamed(target.mid(1), {}) : aimAtNamed(target.mid(1, in - 1), target.mid(in + 4));
    }
    if (target.isEmpty()) {
        m_error = QStringLiteral("no text or @name given");
        return std::nullopt;
    }
    return aimAtText(target);
}

std::optional<QPointF> Driver::aimAtNamed(const QString& name, const QString& withinText)
{
    const QString what = u'@' + name;
    QQuickItem* within = nullptr;
    if (!withinText.isEmpty()) {
        QQuickItem* label = findShown(withinText);
        if (!label) {
            m_error = QStringLiteral("no element shows \"%1\"").arg(withinText);
            return std::nullopt;
        }
        // The nearest enclosing element that holds a child of that name is the row; the search ends at the list
        // row that holds the text, at the list, or at the layer where the text stands alone, so that another
        // row's control is never taken for its own.
        QQuickItem* listRow = rowOf(label);
        for (QQuickItem* at = label->parentItem();
             at && at != m_target.stage && at->parentItem() != m_target.stage && !m_target.stage->hasDrag(at);
             at = at == listRow ? nullptr : at->parentItem()) {
            if (!findNamed(name, at).isEmpty()) {
                within = at;
                break;
            }
        }
        if (!within) {
            m_error = QStringLiteral("no %1 in the row of \"%2\"").arg(name, withinText);
            return std::nullopt;
        }
    }
    // One on the stage first: the screen that slid away may still hold an element of the same name.
    QQuickItem* offStage = nullptr;
    for (QQuickItem* item : findNamed(name, within)) {
        if (!effectivelyVisible(item))
            continue;
        if (onStage(item))
            return aimAtItem(item, what);
        if (!offStage)
            offStage = item;
    }
    if (offStage)
        return aimAtItem(offStage, what);
    m_error = QStringLiteral("no element named %1").arg(name);
    return std::nullopt;
}

bool Driver::typeText(const QString& text)
{
    QQuickItem* focused = m_target.window->activeFocusItem();
    if (!focused || focused == m_target.window->contentItem()) {
        m_error = QStringLiteral("no text field has the focus");
        return false;
    }
    for (QChar c : text) {
        const Qt::Key code
            = c.isLetterOrNumber() && c.unicode() < 128 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Press, m_target.window, code, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, m_target.window, code, QString(c), Qt::NoModifier);
    }
    return true;
}

bool Driver::clearFocusedField()
{
    QQuickItem* focused = m_target.window->activeFocusItem();
    if (!focused || focused == m_target.window->contentItem() || focused->metaObject()->indexOfProperty("text") < 0) {
        m_error = QStringLiteral("no text field has the focus");
        return false;
    }
    // To the end of the text, then one backspace a character, as a person empties a field.
    QTest::keyClick(m_target.window, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(m_target.window, Qt::Key_End);
    for (qsizetype left = focused->property("text").toString().size(); left > 0; --left)
        QTest::keyClick(m_target.window, Qt::Key_Backspace);
    if (!focused->property("text").toString().isEmpty()) {
        m_error = QStringLiteral("the field keeps \"%1\"").arg(focused->property("text").toString());
        return false;
    }
    return true;
}

bool Driver::key(const QString& name)
{
    Qt::Key code = Qt::Key_unknown;
    if (name == QLatin1String("enter"))
        code = Qt::Key_Return;
    else if (name == QLatin1String("back"))
        code = Qt::Key_Escape;
    else if (name == QLatin1String("menu"))
        code = Qt::Key_F10;
    if (code == Qt::Key_unknown) {
        m_error = QStringLiteral("unknown key %1").arg(name);
        return false;
    }
    QTest::keyClick(m_target.window, code);
    return true;
}

QStringList Driver::visibleTexts() const
{
    QList<QQuickItem*> all;
    collect(m_target.window->contentItem(), all);
    struct Shown {
        QPointF at;
        int order;
        QString text;
    };
    QList<Shown> shown;
    int order = 0;
    for (QQuickItem* item : all) {
        const QString text = shownText(item);
        if (text.isEmpty() || !onStage(item))
            continue;
        shown.append({item->mapToScene(QPointF(0, 0)), order++, text});
    }
    // Reading order: top to bottom, then left to right; the paint order breaks ties.
    std::stable_sort(shown.begin(), shown.end(), [](const Shown& a, const Shown& b) {
        if (std::abs(a.at.y() - b.at.y()) > 4)
            return a.at.y() < b.at.y();
        if (std::abs(a.at.x() - b.at.x()) > 4)
            return a.at.x() < b.at.x();
        return a.order < b.order;
    });
    QStringList texts;
    for (const Shown& s : shown)
        texts.append(s.text);
    return texts;
}

QJsonObject Driver::answer(bool ok)
{
    QJsonObject out;
    out.insert(QStringLiteral("ok"), ok);
    out.insert(QStringLiteral("screen"), m_target.screenLabel ? m_target.screenLabel() : QString());
    out.insert(QStringLiteral("texts"), QJsonArray::fromStringList(visibleTexts()));
    QJsonArray opened;
    if (m_target.browser) {
        for (const QUrl& url : m_target.browser->opened)
            opened.append(url.toString());
    }
    out.insert(QStringLiteral("opened"), opened);
    // The sounds played since the last answer, in the order they were played.
    QJsonArray sounds;
    if (m_target.sound) {
        const QStringList& played = m_target.sound->played;
        for (qsizetype i = std::min(m_soundsHeard, played.size()); i < played.size(); ++i)
            sounds.append(played.at(i));
        m_soundsHeard = played.size();
    }
    out.insert(QStringLiteral("sounds"), sounds);
    if (!ok && !m_error.isEmpty())
        out.insert(QStringLiteral("error"), m_error);
    if (ok && m_located)
        out.insert(QStringLiteral("at"), QJsonArray{qRound(m_located->x()), qRound(m_located->y())});
    return out;
}

QJsonObject Driver::run(const QString& line)
{
    m_error.clear();
    m_located.reset();
    const QString command = line.section(' ', 0, 0).trimmed();
    const QString rest = line.section(' ', 1).trimmed();
    bool ok = true;
    settle();
    const bool usesFinger = command == QLatin1String("tap") || command == QLatin1String("press")
        || command == QLatin1String("drag") || command == QLatin1String("locate");
    if (m_held && usesFinger) {
        ok = false;
        m_error = QStringLiteral("a finger is held: release it first");
    } else if (command == QLatin1String("tap")) {
        const auto at = aim(rest);
        ok = at.has_value();
        if (ok)
            tapAt(*at);
    } else if (command == QLatin1String("press")) {
        const auto at = aim(rest);
        ok = at.has_value();
        if (ok) {
            press(*at);
            m_held = at;
        }
    } else if (command == QLatin1String("release")) {
        ok = m_held.has_value();
        if (ok) {
            release(*m_held);
            m_held.reset();
        } else {
            m_error = QStringLiteral("no finger is held");
        }
    } else if (command == QLatin1String("locate")) {
        m_located = aim(rest);
        ok = m_located.has_value();
    } else if (command == QLatin1String("clear")) {
        ok = clearFocusedField();
    } else if (command == QLatin1String("type")) {
        ok = typeText(rest);
    } else if (command == QLatin1String("key")) {
        ok = key(rest);
    } else if (command == QLatin1String("drag")) {
        const QStringList n = rest.split(' ', Qt::SkipEmptyParts);
        bool timed = true;
        const qint64 ms = n.size() == 5 ? n[4].toLongLong(&timed) : flickMs;
        ok = (n.size() == 4 || n.size() == 5) && timed && ms > 0;
        if (ok)
            drag(QPointF(n[0].toDouble(), n[1].toDouble()), QPointF(n[2].toDouble(), n[3].toDouble()), ms);
    } else if (command == QLatin1String("wait")) {
        bool number = false;
        const qint64 ms = rest.toLongLong(&number);
        ok = number && ms >= 0;
        if (ok) {
            for (qint64 left = ms; left > 0;) {
                const qint64 step = std::min<qint64>(left, 100);
                m_target.clock->advance(step);
                QCoreApplication::processEvents();
                left -= step;
            }
        }
    } else if (command == QLatin1String("now")) {
        const QDateTime at = QDateTime::fromString(rest, Qt::ISODate);
        ok = at.isValid();
        if (ok)
            m_target.clock->setNow(at);
    } else if (command == QLatin1String("position")) {
        const QStringList n = rest.split(' ', Qt::SkipEmptyParts);
        ok = n.size() == 2 && m_target.position;
        if (ok)
            m_target.position->setPosition(QGeoCoordinate(n[0].toDouble(), n[1].toDouble()));
    } else if (command == QLatin1String("resize")) {
        const QStringList n = rest.split(' ', Qt::SkipEmptyParts);
        ok = n.size() == 2 && n[0].toInt() > 0 && n[1].toInt() > 0;
        if (ok)
            m_target.window->resize(n[0].toInt(), n[1].toInt());
    } else if (command == QLatin1String("storage")) {
        const std::pair<const char*, DataFolderFault> faults[]
            = {{"writable", DataFolderFault::None}, {"refuses-writes", DataFolderFault::RefusesWrites}};
        ok = false;
        for (const auto& [name, fault] : faults) {
            if (rest == QLatin1String(name) && m_target.dataFolderFault) {
                *m_target.dataFolderFault = fault;
                ok = true;
            }
        }
    } else if (command == QLatin1String("shot")) {
        settle();
        ok = !rest.isEmpty() && m_target.window->grabWindow().save(rest);
    } else if (command == QLatin1String("dump")) {
        ok = true;
    } else {
        ok = false;
        m_error = QStringLiteral("unknown command %1").arg(command);
    }
    settle();
    if (!ok && m_error.isEmpty())
        m_error = QStringLiteral("cannot %1").arg(line);
    return answer(ok);
}
