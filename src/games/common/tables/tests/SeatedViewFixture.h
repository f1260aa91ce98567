#pragma once

#include "platform/routines/Clock.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Templates.h"

#include <QDir>
#include <QQuickItem>
#include <gmock/gmock.h>

namespace ostrel::games {

/// A stage that draws a game's pieces offscreen, on a clock that the test moves. Any warning fails the test.
class SeatedViewFixture : public testing::Test, public Owner {
protected:
    /// `items` go into an Item that fills the window, with the game's module `uri` imported.
    SeatedViewFixture(const QByteArray& uri, const QByteArray& items)
        : previousHandler(qInstallMessageHandler(FailOnWarning))
    {
        stage.Window().show();
        stage.GetTemplates().Add("Table",
                                 "import QtQuick; import Ostrel.Ui; import " + uri + "\nItem { anchors.fill: parent; "
                                     + items + "}");
        table = stage.Instantiate("Table", stage.Canvas());
    }

    ~SeatedViewFixture() override
    {
        EndLifetime();
        delete table;
        qInstallMessageHandler(previousHandler);
    }

    template <class T>
    T* Find(const QString& objectName) const
    {
        T* found = FindBelow<T>(table, objectName);
        if (!found)
            throw std::runtime_error("There is no " + objectName.toStdString());
        return found;
    }

    void Wait(double seconds)
    {
        // Qt starts an animation from the event loop.
        QCoreApplication::processEvents();
        clock.Advance(seconds);
    }

    /// Saved where the screens' pictures go, to be looked at: OSTREL_SHOTS.
    void Picture(const QString& name)
    {
        if (qEnvironmentVariableIsSet("OSTREL_SHOTS"))
            stage.Window().grabWindow().save(QDir(qEnvironmentVariable("OSTREL_SHOTS")).filePath(name + ".png"));
    }

    Clock clock{Clock::Mode::Manual};
    Stage stage;
    QQuickItem* table = nullptr;

private:
    static void FailOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type != QtDebugMsg && !message.contains("XDG_RUNTIME_DIR") && !message.contains("propagateSizeHints"))
            ADD_FAILURE() << message.toStdString();
    }

    template <class T>
    static T* FindBelow(QQuickItem* item, const QString& objectName)
    {
        if (auto* found = qobject_cast<T*>(item); found && item->objectName() == objectName)
            return found;
        for (QQuickItem* child : item->childItems()) {
            if (T* found = FindBelow<T>(child, objectName))
                return found;
        }
        return nullptr;
    }

    QtMessageHandler previousHandler;
};

} // namespace ostrel::games
