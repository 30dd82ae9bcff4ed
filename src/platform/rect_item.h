// A filled rectangle drawn by code (screen background, overlay, fades), tintable through `color`.
#pragma once

#include <QColor>
#include <QQuickItem>

class RectItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
public:
    explicit RectItem(QQuickItem* parent = nullptr);
    QColor color() const { return m_color; }
    void setColor(QColor colour);

signals:
    void colorChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    QColor m_color = Qt::black;
};
