#pragma once

#include <QPointer>
#include <QQuickItem>

namespace ostrel {

/// Takes the keyboard from whichever field or control has it.
void EndEditing(QQuickWindow* window);

/// While it is visible, keeps the pointer and the wheel from what it covers, and the keyboard from everything that is
/// drawn before it.
class InputBlocker : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit InputBlocker(QQuickItem* parent = nullptr);

    /// Whether a blocker is drawn after the item, and over it.
    static bool Covers(const QQuickItem* item);

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void Watch(QQuickWindow* newWindow);

    QPointer<QQuickWindow> watchedWindow;
};

} // namespace ostrel
