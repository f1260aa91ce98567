#pragma once

#include <QPoint>
#include <QString>
#include <functional>

class QQuickItem;

namespace ostrel::test {

/// Where the pointer would go for an item, or why it cannot.
struct Aim {
    QPoint point; ///< In the window.
    QQuickItem* receiver = nullptr;
    QString obstacle; ///< Empty when the item can be reached.
};

/// A press must reach a control that takes it; a drag or the wheel only needs the item to be uncovered.
enum class Gesture { Press, Touch };

Aim AimAt(QQuickItem* item, Gesture gesture);
/// Whether the item, or the control that it is part of, is neither disabled nor busy.
bool TakesInput(const QQuickItem* item);
/// Moves the scroll areas around the item, as far as the player could, until its middle is in sight.
void ScrollIntoView(QQuickItem* item);
/// A list only has the rows that are in sight. Leafs through each until `isFound`, or else leaves it where it was.
void SearchLists(QQuickItem* root, const std::function<bool()>& isFound);

} // namespace ostrel::test
