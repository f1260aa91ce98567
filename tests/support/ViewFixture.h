#pragma once

// Only in this header, as the support library knows the platform alone: a test that includes it links the ui.
#include "platform/routines/Clock.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Templates.h"
#include "support/Paths.h"
#include "ui/text/Texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest/QTest>
#include <gmock/gmock.h>

namespace ostrel::test {

/// A stage that draws a module's own pieces offscreen, on a clock that the test moves, with the texts of every
/// texts.json in the language of the test. A warning or a key without a text fails the test.
class ViewFixture : public testing::Test, public Owner {
protected:
    /// `imports` head every template that Show adds, e.g. "import QtQuick; import Ostrel.Ui; import Ostrel.Tresko".
    explicit ViewFixture(QByteArray imports)
        : imports(std::move(imports))
        , previousHandler(qInstallMessageHandler(FailOnWarning))
    {
        Texts::Of(stage.GetTemplates().Engine()).SetLookup([texts = AllTexts()](const QString& key) {
            if (!texts.contains(key))
                ADD_FAILURE() << "no text for " << key.toStdString();
            return texts.value(key, key);
        });
        stage.Window().show();
    }

    ~ViewFixture() override
    {
        EndLifetime();
        qInstallMessageHandler(previousHandler);
    }

    /// Makes the QML item on the stage's canvas; the stage owns it.
    template <class T = QQuickItem>
    T* Show(const QByteArray& item)
    {
        const QString name = QString("View%1").arg(++shown);
        stage.GetTemplates().Add(name, imports + '\n' + item);
        return stage.Instantiate<T>(name, stage.Canvas());
    }

    /// The first item below the canvas of that name and type.
    template <class T = QQuickItem>
    T* Find(const QString& objectName) const
    {
        if (T* found = FindBelow<T>(stage.Canvas(), objectName))
            return found;
        throw std::runtime_error("There is no " + objectName.toStdString());
    }

    /// A tap in the middle of the item, as a player makes it: one that takes no input is not heard.
    void Click(const QQuickItem* item)
    {
        QTest::mouseClick(&stage.Window(), Qt::LeftButton, {},
                          item->mapToScene(item->boundingRect().center()).toPoint());
    }

    void Wait(double seconds)
    {
        // Qt starts an animation from the event loop.
        QCoreApplication::processEvents();
        clock.Advance(seconds);
    }

    /// With OSTREL_SHOTS naming a folder, the stage as <name>.<en|hi>.png there, for a person to look at.
    void Picture(const QString& name)
    {
        if (const QString folder = qEnvironmentVariable("OSTREL_SHOTS"); !folder.isEmpty())
            stage.Window().grabWindow().save(QDir(folder).filePath(name + '.' + Language() + ".png"));
    }

    static QString Language() { return qEnvironmentVariable("OSTREL_TEST_LANGUAGE", "en"); }

    /// Every module's texts, in the language of the test.
    static QHash<QString, QString> AllTexts()
    {
        QHash<QString, QString> texts;
        QDirIterator files(SourcePath("src"), {"texts.json"}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly))
                throw std::runtime_error("Cannot read " + file.fileName().toStdString());
            const QJsonObject table = QJsonDocument::fromJson(file.readAll()).object();
            for (auto entry = table.begin(); entry != table.end(); ++entry)
                texts.insert(entry.key(), entry.value()[Language()].toString());
        }
        return texts;
    }

    Clock clock{Clock::Mode::Manual};
    Stage stage;

private:
    static void FailOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type != QtDebugMsg && type != QtInfoMsg && !message.contains("XDG_RUNTIME_DIR")
            && !message.contains("propagateSizeHints"))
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

    QByteArray imports;
    int shown = 0;
    QtMessageHandler previousHandler;
};

} // namespace ostrel::test
