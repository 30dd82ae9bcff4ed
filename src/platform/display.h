// The drawn display tree: the stage with its layers, drawn elements from the symbol library, and touch input.
#pragma once

#include "platform/markup.h"

#include <QColor>
#include <QHash>
#include <QPointF>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickWindow>
#include <functional>
#include <memory>

// What an element does when touched. `release` is its action: it runs when a press on it ends over it.
struct TouchHandlers {
    std::function<void()> press;
    std::function<void()> release;
    std::function<void()> cancel; // the press ended elsewhere or became a drag
};

// A scrolling area: it takes over a press that moves further than a tap.
struct DragHandlers {
    std::function<void(QPointF stagePos)> begin;
    std::function<void(QPointF stagePos)> move;
    std::function<void(QPointF stagePos)> end;
};

// Key codes the application reacts to, whatever the platform calls them.
enum class HardwareKey { Back, Menu, Enter, Other };

class Stage : public QQuickItem {
    Q_OBJECT
public:
    explicit Stage(QQuickItem* parent = nullptr);

    void setTouch(QQuickItem* item, TouchHandlers handlers);
    void clearTouch(QQuickItem* item);
    bool hasTouch(QQuickItem* item) const { return m_touch.contains(item); }
    void setDrag(QQuickItem* item, DragHandlers handlers);
    void clearDrag(QQuickItem* item);
    // A blocking element swallows every touch that lands on it (the dimming overlay, dialog backgrounds).
    void setBlocking(QQuickItem* item, bool blocking);

    // The element a touch at `stagePos` would act on, or null.
    QQuickItem* touchTargetAt(QPointF stagePos) const;
    // The topmost element that takes a touch at `stagePos`, whether it acts on it or swallows it (a blocking
    // element), or null.
    QQuickItem* touchTakerAt(QPointF stagePos) const;
    bool hasDrag(QQuickItem* item) const { return m_drag.contains(item); }

    std::function<void(QSizeF)> onResized;
    std::function<void(HardwareKey, QKeyEvent*)> onKey;
    // Every stage pixel a press must move before it becomes a drag.
    qreal dragThreshold = 12;

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void touchEvent(QTouchEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void pointerDown(QPointF pos);
    void pointerMove(QPointF pos);
    void pointerUp(QPointF pos);
    QQuickItem* hit(QQuickItem* item, QPointF scenePos, bool wantDrag) const;
    void forget(QObject* item);

    QHash<QQuickItem*, TouchHandlers> m_touch;
    QHash<QQuickItem*, DragHandlers> m_drag;
    QSet<QQuickItem*> m_blocking;
    QPointer<QQuickItem> m_pressed;
    QPointer<QQuickItem> m_dragOwner;
    QPointF m_pressPos;
    bool m_dragging = false;
    bool m_down = false;
};

// Renders the SVG icons of the resources in any colour: "image://icon/<name>/<rrggbb>".
class IconImageProvider : public QQuickImageProvider {
public:
    IconImageProvider()
        : QQuickImageProvider(QQuickImageProvider::Image)
    {
    }
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

// The library of drawn elements: one QML file per symbol under ":/assets/symbols/".
class Symbols {
public:
    Symbols();
    ~Symbols();
    Symbols(const Symbols&) = delete;
    Symbols& operator=(const Symbols&) = delete;

    // An instance of `base` in `theme` (0 dark, 1 light), owned by and drawn in `parent`.
    QQuickItem* create(const QString& base, int theme, QQuickItem* parent);
    QQmlEngine& engine() { return *m_engine; }

private:
    std::unique_ptr<QQmlEngine> m_engine;
    QHash<QString, QQmlComponent*> m_components;
};

// Finds a named child by a path of object names ("background/normal"); each step searches all descendants.
QQuickItem* child(QQuickItem* root, QStringView path);
// Every descendant (and the root) whose object name is `name`.
QList<QQuickItem*> childrenNamed(QQuickItem* root, const QString& name);

void setText(QQuickItem* item, const Markup& text);
void setPlainText(QQuickItem* item, const QString& text);
void tint(QQuickItem* item, QColor colour);
QColor colourFromHex(const QString& hex); // "0x272727" or "#272727"

// A plain container and a filled rectangle, owned by their parent.
QQuickItem* makeContainer(QQuickItem* parent, const QString& name = {});
QQuickItem* makeRectangle(QQuickItem* parent, QRectF rect, QColor colour, const QString& name = {});
void removeItem(QQuickItem* item);
void removeChildren(QQuickItem* item);
// The stage position of a point given in the item's own coordinates.
QPointF stagePosition(const QQuickItem* item, QPointF local = {});

// Registers the bundled fonts once per process.
void loadBundledFonts();
