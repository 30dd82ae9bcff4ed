/*
 * Turns mouse and touch input into calls on handlers registered per item, and builds and changes
 * the items that are drawn. Mouse and touch events both end in `pointerDown`, `pointerMove` and
 * `pointerUp`, which share one press state and use `hit` to find the topmost item concerned. A
 * press ends either as a release or a cancel on its element, or as a drag of the scrolling area
 * beneath. The symbol library compiles each QML file once and makes instances from it; the free
 * functions then find parts by object name and set their properties.
 */
#include "platform/display.h"

#include "platform/rect_item.h"

#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlContext>
#include <QSvgRenderer>
#include <QTouchEvent>
#include <algorithm>
#include <deque>

Stage::Stage(QQuickItem* parent)
    : QQuickItem(parent)
{
    // A QQuickItem gets no mouse or touch events until it asks for them, and key events reach it
    // only through focus.
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    setFlag(ItemIsFocusScope, true);
    setFocus(true);
}

void Stage::setTouch(QQuickItem* item, TouchHandlers handlers)
{
    if (!item)
        return;
    // An item in none of the three registries has no connection yet. One that was cleared and
    // registered again gets a second, which does no harm because `forget` only removes entries.
    if (!m_touch.contains(item) && !m_drag.contains(item) && !m_blocking.contains(item))
        connect(item, &QObject::destroyed, this, &Stage::forget);
    m_touch.insert(item, std::move(handlers));
}

void Stage::clearTouch(QQuickItem* item)
{
    m_touch.remove(item);
}

void Stage::setDrag(QQuickItem* item, DragHandlers handlers)
{
    if (!item)
        return;
    if (!m_touch.contains(item) && !m_drag.contains(item) && !m_blocking.contains(item))
        connect(item, &QObject::destroyed, this, &Stage::forget);
    m_drag.insert(item, std::move(handlers));
}

void Stage::clearDrag(QQuickItem* item)
{
    m_drag.remove(item);
}

void Stage::setBlocking(QQuickItem* item, bool blocking)
{
    if (!item)
        return;
    if (blocking) {
        if (!m_touch.contains(item) && !m_drag.contains(item) && !m_blocking.contains(item))
            connect(item, &QObject::destroyed, this, &Stage::forget);
        m_blocking.insert(item);
    } else {
        m_blocking.remove(item);
    }
}

void Stage::forget(QObject* object)
{
    // The item is being destroyed and is a QQuickItem no more, so it must not be cast down; QObject is its first
    // base, so the address is the key it was registered under.
    auto* item = reinterpret_cast<QQuickItem*>(object);
    m_touch.remove(item);
    m_drag.remove(item);
    m_blocking.remove(item);
}

static QList<QQuickItem*> paintOrder(QQuickItem* item)
{
    QList<QQuickItem*> children = item->childItems();
    // The sort must be stable: siblings of equal `z` are painted in child order, the later one on
    // top.
    std::stable_sort(children.begin(), children.end(), [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
    return children;
}

// Searches depth first, children before their parent and the topmost child first, so the first
// match is what the user sees on top. A hidden or fully transparent item takes its whole subtree
// out of the search. The bounds of a parent are not tested before its children, so a child that
// sticks out of its parent is still found. Blocking items match in both modes, which is how they
// cover what lies beneath them.
QQuickItem* Stage::hit(QQuickItem* item, QPointF scenePos, bool wantDrag) const
{
    if (!item->isVisible() || item->opacity() <= 0.0)
        return nullptr;
    const QList<QQuickItem*> children = paintOrder(item);
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if (QQuickItem* found = hit(*it, scenePos, wantDrag))
            return found;
    }
    const bool handles = wantDrag ? m_drag.contains(item) : m_touch.contains(item);
    if ((handles || m_blocking.contains(item)) && item->contains(item->mapFromScene(scenePos)))
        return item;
    return nullptr;
}

QQuickItem* Stage::touchTargetAt(QPointF stagePos) const
{
    QQuickItem* found = hit(const_cast<Stage*>(this), mapToScene(stagePos), false);
    // A blocking element without handlers can be the hit; it hides what is below it but is no
    // target itself.
    return found && m_touch.contains(found) ? found : nullptr;
}

QQuickItem* Stage::touchTakerAt(QPointF stagePos) const
{
    return hit(const_cast<Stage*>(this), mapToScene(stagePos), false);
}

void Stage::pointerDown(QPointF pos)
{
    m_down = true;
    m_dragging = false;
    m_pressPos = pos;
    const QPointF scenePos = mapToScene(pos);
    QQuickItem* target = hit(this, scenePos, false);
    // When the hit only blocks, the touch is swallowed: nothing counts as pressed and no handler
    // runs.
    m_pressed = target && m_touch.contains(target) ? target : nullptr;
    // The scrolling area under the finger, unless something blocking lies above it.
    QQuickItem* dragOwner = hit(this, scenePos, true);
    m_dragOwner = dragOwner && m_drag.contains(dragOwner) ? dragOwner : nullptr;
    if (m_dragOwner && target && m_blocking.contains(target) && !m_dragOwner->isAncestorOf(target))
        m_dragOwner = nullptr;
    if (m_pressed) {
        // The handlers are copied out of the table, because a handler may clear its own
        // registration or remove the item while it runs. The other pointer methods do the same.
        auto handlers = m_touch.value(m_pressed);
        if (handlers.press)
            handlers.press();
    }
}

void Stage::pointerMove(QPointF pos)
{
    if (!m_down)
        return;
    // With the threshold at 12, a press at (100, 100) moved to (108, 108) has gone about 11.3 and
    // is still a tap; at (109, 108) it has gone about 12.04 and becomes a drag.
    if (!m_dragging && m_dragOwner && QLineF(pos, m_pressPos).length() > dragThreshold) {
        m_dragging = true;
        if (m_pressed) {
            auto handlers = m_touch.value(m_pressed);
            // Cleared before the cancel handler runs, so lifting the finger later cannot also
            // release the element.
            m_pressed = nullptr;
            if (handlers.cancel)
                handlers.cancel();
        }
        auto drag = m_drag.value(m_dragOwner);
        // The drag begins at the press point and the `move` below follows in the same event, so
        // the distance covered before the threshold is not lost.
        if (drag.begin)
            drag.begin(m_pressPos);
    }
    if (m_dragging && m_dragOwner) {
        auto drag = m_drag.value(m_dragOwner);
        if (drag.move)
            drag.move(pos);
    }
    // A finger that rolls off the pressed element ends its press there: lifting it later does not act, even back
    // over the element.
    if (m_pressed && hit(this, mapToScene(pos), false) != m_pressed.data()) {
        auto handlers = m_touch.value(m_pressed);
        m_pressed = nullptr;
        if (handlers.cancel)
            handlers.cancel();
    }
}

void Stage::pointerUp(QPointF pos)
{
    if (!m_down)
        return;
    m_down = false;
    // A drag ends with `end` alone: the pressed element was already cancelled when the drag began.
    if (m_dragging) {
        m_dragging = false;
        if (m_dragOwner) {
            auto drag = m_drag.value(m_dragOwner);
            if (drag.end)
                drag.end(pos);
        }
        m_dragOwner = nullptr;
        return;
    }
    m_dragOwner = nullptr;
    // The pointer turns null if the item is destroyed, and then neither handler runs.
    QPointer<QQuickItem> pressed = m_pressed;
    m_pressed = nullptr;
    if (!pressed)
        return;
    auto handlers = m_touch.value(pressed);
    // The element must still be the topmost hit, so a dialog that has opened over it during the
    // press turns the release into a cancel.
    const bool over = hit(this, mapToScene(pos), false) == pressed.data();
    if (over && handlers.release)
        handlers.release();
    else if (!over && handlers.cancel)
        handlers.cancel();
}

void Stage::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Moving the stage without changing its size is not reported.
    if (newGeometry.size() != oldGeometry.size() && onResized)
        onResized(newGeometry.size());
}

void Stage::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    pointerDown(event->position());
}

void Stage::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    pointerMove(event->position());
}

void Stage::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    pointerUp(event->position());
}

void Stage::mouseUngrabEvent()
{
    // The grab was taken away, so no release will follow and the press is cancelled here. After an
    // ordinary release `m_down` is already false and nothing is cancelled.
    if (m_down && m_pressed) {
        auto handlers = m_touch.value(m_pressed);
        if (handlers.cancel)
            handlers.cancel();
    }
    m_down = false;
    m_pressed = nullptr;
    m_dragging = false;
    m_dragOwner = nullptr;
}

void Stage::touchEvent(QTouchEvent* event)
{
    // An accepted touch is not delivered again by Qt as a mouse event, which would run the
    // handlers twice.
    event->accept();
    if (event->points().isEmpty())
        return;
    // Only the first point is followed; further fingers do nothing. Its scene position is mapped
    // because the pointer methods work in stage coordinates.
    const QEventPoint& point = event->points().first();
    const QPointF pos = mapFromScene(point.scenePosition());
    switch (point.state()) {
    case QEventPoint::Pressed:
        pointerDown(pos);
        break;
    case QEventPoint::Updated:
        pointerMove(pos);
        break;
    case QEventPoint::Released:
        pointerUp(pos);
        break;
    default:
        break;
    }
}

void Stage::keyPressEvent(QKeyEvent* event)
{
    HardwareKey key = HardwareKey::Other;
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Back:
        key = HardwareKey::Back;
        break;
    case Qt::Key_F10:
    case Qt::Key_Menu:
        key = HardwareKey::Menu;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        key = HardwareKey::Enter;
        break;
    default:
        break;
    }
    if (!onKey) {
        QQuickItem::keyPressEvent(event);
        return;
    }
    // Every key that no input took is the application's to see; the handler leaves the ones it does not act on
    // ignored, so they keep the system's meaning.
    event->accept();
    onKey(key, event);
}

QImage IconImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    // The id `back/ff0000` draws `back.svg` with each `currentColor` replaced by `#ff0000`;
    // without a colour part the icon is white. A name without a file leaves the data empty, the
    // renderer invalid and the image transparent.
    const QString name = id.section('/', 0, 0);
    const QString colour = id.section('/', 1, 1);
    QFile file(QStringLiteral(":/assets/icons/%1.svg").arg(name));
    QByteArray svg;
    if (file.open(QIODevice::ReadOnly))
        svg = file.readAll();
    svg.replace("currentColor", ("#" + (colour.isEmpty() ? QStringLiteral("ffffff") : colour)).toLatin1());
    const QSize target = requestedSize.isValid() && !requestedSize.isEmpty() ? requestedSize : QSize(96, 96);
    QImage image(target, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(svg);
    if (renderer.isValid()) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
    }
    if (size)
        *size = target;
    return image;
}

Symbols::Symbols()
    : m_engine(std::make_unique<QQmlEngine>())
{
    // The engine takes ownership of the provider.
    m_engine->addImageProvider(QStringLiteral("icon"), new IconImageProvider);
    loadBundledFonts();
}

Symbols::~Symbols()
{
    // The components are deleted while their engine still exists; it goes after this body, with
    // the members.
    qDeleteAll(m_components);
    m_components.clear();
}

QQuickItem* Symbols::create(const QString& base, int theme, QQuickItem* parent)
{
    // A reference into the cache, so the new component is stored by the assignment below. One that
    // fails to load stays cached too: it warns once, and later calls return null without trying
    // again.
    QQmlComponent*& component = m_components[base];
    if (!component) {
        component = new QQmlComponent(m_engine.get(), QUrl(QStringLiteral("qrc:/assets/symbols/%1.qml").arg(base)),
            QQmlComponent::PreferSynchronous);
        if (component->isError())
            qWarning("symbol %s: %s", qPrintable(base), qPrintable(component->errorString()));
    }
    if (!component->isReady())
        return nullptr;
    QObject* object = component->beginCreate(m_engine->rootContext());
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        delete object;
        return nullptr;
    }
    // Set between `beginCreate` and `completeCreate`, so the theme is in place before the symbol's
    // completion handlers run.
    item->setProperty("theme", theme);
    item->setParentItem(parent);
    // The visual parent draws the item, while the QObject parent deletes it; each is set
    // separately.
    item->setParent(parent);
    component->completeCreate();
    return item;
}

static QQuickItem* findDescendant(QQuickItem* root, QStringView name)
{
    // A queue makes the search go level by level, so the match nearest to the root wins. The root
    // itself is not considered.
    std::deque<QQuickItem*> queue;
    for (QQuickItem* c : root->childItems())
        queue.push_back(c);
    while (!queue.empty()) {
        QQuickItem* item = queue.front();
        queue.pop_front();
        if (item->objectName() == name)
            return item;
        for (QQuickItem* c : item->childItems())
            queue.push_back(c);
    }
    return nullptr;
}

QQuickItem* child(QQuickItem* root, QStringView path)
{
    QQuickItem* item = root;
    // For `background/normal` this takes the nearest `background` and then the nearest `normal`
    // within it. There is no going back: if that `background` has no `normal`, the result is null
    // even when another one has.
    for (QStringView step : path.split(u'/')) {
        if (!item)
            return nullptr;
        item = findDescendant(item, step);
    }
    return item;
}

QList<QQuickItem*> childrenNamed(QQuickItem* root, const QString& name)
{
    QList<QQuickItem*> found;
    if (!root)
        return found;
    // The search starts with the root, so unlike in `child` the root itself can match; nearer
    // matches come first in the list.
    std::deque<QQuickItem*> queue{root};
    while (!queue.empty()) {
        QQuickItem* item = queue.front();
        queue.pop_front();
        if (item->objectName() == name)
            found.push_back(item);
        for (QQuickItem* c : item->childItems())
            queue.push_back(c);
    }
    return found;
}

void setText(QQuickItem* item, const Markup& text)
{
    if (item)
        item->setProperty("text", text.html());
}

void setPlainText(QQuickItem* item, const QString& text)
{
    if (item)
        item->setProperty("text", text);
}

void tint(QQuickItem* item, QColor colour)
{
    if (item)
        item->setProperty("color", colour);
}

QColor colourFromHex(const QString& hex)
{
    QString digits = hex;
    if (digits.startsWith(QLatin1String("0x")))
        digits = digits.mid(2);
    if (digits.startsWith(u'#'))
        digits = digits.mid(1);
    // Padding on the left restores leading zeros: `0xff` becomes `#0000ff`. Eight digits stay as
    // they are, and QColor reads the first two as alpha.
    return QColor(QStringLiteral("#") + digits.rightJustified(6, u'0'));
}

QQuickItem* makeContainer(QQuickItem* parent, const QString& name)
{
    auto* item = new QQuickItem(parent);
    item->setParent(parent);
    item->setObjectName(name);
    return item;
}

QQuickItem* makeRectangle(QQuickItem* parent, QRectF rect, QColor colour, const QString& name)
{
    auto* item = new RectItem(parent);
    item->setParent(parent);
    item->setObjectName(name);
    item->setPosition(rect.topLeft());
    item->setSize(rect.size());
    item->setColor(colour);
    return item;
}

void removeItem(QQuickItem* item)
{
    if (!item)
        return;
    // Hidden and detached at once, the item is no longer drawn, hit or found by name. Its deletion
    // waits for the event loop, because the caller may be one of the item's own handlers.
    item->setVisible(false);
    item->setParentItem(nullptr);
    item->deleteLater();
}

void removeChildren(QQuickItem* item)
{
    if (!item)
        return;
    // `childItems` returns a list of its own, so detaching children does not disturb the loop.
    for (QQuickItem* c : item->childItems())
        removeItem(c);
}

QPointF stagePosition(const QQuickItem* item, QPointF local)
{
    if (!item)
        return {};
    return item->mapToScene(local);
}

void loadBundledFonts()
{
    static bool loaded = false;
    if (loaded)
        return;
    // Application fonts belong to the whole process, so a second symbol library must not register
    // them again.
    loaded = true;
    QDirIterator it(QStringLiteral(":/assets/fonts"), {QStringLiteral("*.ttf")}, QDir::Files);
    while (it.hasNext())
        QFontDatabase::addApplicationFont(it.next());
}
