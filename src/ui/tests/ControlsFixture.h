#pragma once

#include "platform/routines/Clock.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Templates.h"

#include <QPointer>
#include <QtTest/QTest>
#include <gmock/gmock.h>

namespace ostrel::test {

/// A stage on which a test lays controls out and works them as a player does. Any warning fails the test.
class ControlsFixture : public testing::Test, public Owner {
protected:
    ControlsFixture();
    ~ControlsFixture() override;

    /// Puts the items on a layer over whatever is there already.
    QQuickItem* Show(const QByteArray& items);
    QQuickItem* FindItem(const QString& objectName);
    template <class T>
    T* Find(const QString& objectName)
    {
        auto* found = qobject_cast<T*>(FindItem(objectName));
        if (!found)
            throw std::runtime_error("There is no " + objectName.toStdString());
        return found;
    }

    /// Collects what the signal carries from now on.
    template <class T>
    QList<T>& Record(Signal<T>& signal)
    {
        auto heard = std::make_shared<QList<T>>();
        Listen(signal, [heard](const T& value) { heard->append(value); });
        return *heard;
    }
    int& Count(Signal<>& signal);

    QQuickWindow* Window() { return &stage.Window(); }
    /// A point of the window, by its shares of the item's width and height.
    QPoint At(const QQuickItem* item, double x = 0.5, double y = 0.5);
    void Click(const QQuickItem* item, double x = 0.5, double y = 0.5);
    void Click(const QString& objectName) { Click(Find<QQuickItem>(objectName)); }
    void Type(const QString& text);
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(Window(), key, modifiers); }
    void Wheel(const QQuickItem* item, int notches);
    void Wait(double seconds);
    /// Lays out and draws.
    QImage Draw() { return Window()->grabWindow(); }

    Clock clock{Clock::Mode::Manual};
    Stage stage;

private:
    QtMessageHandler previousHandler;
    QList<QPointer<QQuickItem>> layers;
};

} // namespace ostrel::test
