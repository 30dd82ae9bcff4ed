/*
 * Draws one filled rectangle through the scene graph; a colour change schedules a repaint, which
 * reuses the node made at the first one.
 */
#include "platform/rect_item.h"

#include <QQuickWindow>
#include <QSGRectangleNode>

RectItem::RectItem(QQuickItem* parent)
    : QQuickItem(parent)
{
    // Without this flag Qt Quick does not call updatePaintNode().
    setFlag(ItemHasContents, true);
}

void RectItem::setColor(QColor colour)
{
    if (colour == m_color)
        return;
    m_color = colour;
    update();
    emit colorChanged();
}

QSGNode* RectItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    auto* node = static_cast<QSGRectangleNode*>(old);
    if (!node)
        node = window()->createRectangleNode();
    node->setRect(boundingRect());
    node->setColor(m_color);
    return node;
}
