#pragma once

#include "games/common/drag/CardDrag.h"
#include "platform/signals/Owner.h"

#include <QPointer>
#include <QQuickItem>

namespace ostrel::games {

class DropTarget;

/// Holds the one card that is being dragged at its table, draws it above every clip of the table, and takes the
/// pointer for the whole drag, so that the card may change its parent meanwhile. The table's content goes inside it.
class DragTable : public QQuickItem, public Owner {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit DragTable(QQuickItem* parent = nullptr);

    /// The table of an item: its nearest enclosing one.
    static DragTable* Of(const QQuickItem* item);

    CardDrag* Dragged() const { return dragged; }
    /// False while another card is dragged.
    bool Begin(CardDrag* drag, QPointF worldPointer);
    /// Lets go of the card without any event: it was destroyed, or made undraggable.
    void Abandon(const CardDrag* drag);
    /// Where the dragged card is drawn, above the rest of the table.
    QQuickItem* Overlay() const { return overlay; }

    void Register(DropTarget* target);
    void Unregister(DropTarget* target);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    QPointF WorldPointer(const QMouseEvent* event) const;
    /// The first target under the pointer that takes the card, topmost first.
    void OfferDrop(QPointF worldPointer);
    void Finish(QPointF worldPointer);

    QPointer<CardDrag> dragged;
    QQuickItem* overlay = nullptr;
    QList<QPointer<DropTarget>> targets;
};

} // namespace ostrel::games
