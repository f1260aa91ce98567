#pragma once

#include "platform/signals/Owner.h"
#include "platform/signals/Signal.h"
#include "platform/tween/Tween.h"

#include <QPointer>
#include <QQuickItem>

namespace ostrel::games {

class DragTable;

/// The pointer on a card: a tap, or a drag that the card follows and that ends on a drop target or slides back.
/// It covers its card, which is its parent. One card at a time is dragged at a table (`DragTable`).
class CardDrag : public QQuickItem, public Owner {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Seconds that a card takes to slide back.
    static constexpr double SlideBackTime = 0.1;

    Signal<> OnBeginDrag;
    Signal<> OnDrag;
    /// The card was let go without a drop, and slides back unless the release rule has taken it.
    Signal<> OnEndDrag;
    /// The release rule took the card where it was let go.
    Signal<> OnCompleteDrag;
    Signal<> OnClick;
    /// The name of the place that took the card.
    Signal<QString> OnDrop;

    /// Whether a card let go at `position`, having started at `start` (both local to its home), is played where it
    /// is. Without one, every release that is not a drop slides back.
    using ReleaseRule = std::function<bool(QPointF start, QPointF position)>;

    explicit CardDrag(QQuickItem* parent = nullptr);
    ~CardDrag() override;

    QQuickItem* Card() const { return parentItem(); }
    bool IsIntractable() const { return intractable; }
    void SetIntractable(bool value) { intractable = value; }
    bool IsDragged() const;
    void SetReleaseRule(ReleaseRule rule) { releaseRule = std::move(rule); }
    void SetSlideBackEase(Ease ease) { slideBackEase = ease; }
    /// Where the card returns when it is let go; at first the parent it had when the drag began.
    QQuickItem* Home() const { return home; }
    void SetHome(QQuickItem* item) { home = item; }
    /// A label for log lines, such as the card's text.
    void SetName(const QString& name) { this->name = name; }

    /// Called by a place that takes the dropped card.
    void DropDetected(const QString& cellName);
    /// No more gestures; a card being dragged is put back at once.
    void DisableDrag();

protected:
    /// Why a gesture was ignored.
    enum class Ignored { NotIntractable, AnotherIsDragged };
    /// Logs an ignored gesture (`gesture`: "OnBeginDrag", "OnDrag" or "OnEndDrag"; `dragged`: the name of the card
    /// dragged instead). A game words it as its own.
    virtual void LogIgnored(Ignored why, const char* gesture, const QString& dragged) const;
    const QString& Name() const { return name; }

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    friend class DragTable;

    void BeginDrag(QPointF worldPointer);
    void Move(QPointF worldPointer);
    void EndDrag();
    void PutBack(bool slides);
    QPointF WorldPointer(const QMouseEvent* event) const;

    bool intractable = false;
    bool pressed = false;
    bool dropped = false;
    QPointF pressPointer;
    QPointF lastPointer;
    QPointF initialPosition;
    double initialAngle = 0;
    QPointer<QQuickItem> home;
    QPointer<DragTable> table;
    ReleaseRule releaseRule;
    Ease slideBackEase = Ease::OutQuad;
    QString name;
    Tween slideBack;
};

} // namespace ostrel::games
