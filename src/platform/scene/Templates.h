#pragma once

#include <QHash>
#include <QUrl>
#include <QVariantMap>
#include <memory>

class QQmlComponent;
class QQmlEngine;
class QQuickItem;

namespace ostrel {

/// The QML files that are compiled into the program, by their file names without ".qml".
class Templates {
public:
    Templates();
    ~Templates();

    QQmlEngine& Engine() { return *engine; }
    bool Contains(const QString& name) const { return urls.contains(name); }
    QStringList Names() const { return urls.keys(); }
    /// The compiled template. Throws when there is none of that name, or when it has errors.
    QQmlComponent& Get(const QString& name);
    /// Compiles a template in the background, so that its first use does not stall a frame.
    void Preload(const QString& name);
    bool IsLoading(const QString& name) const;
    /// Adds a template from its text. For tests.
    void Add(const QString& name, const QByteArray& qml);

    /// Builds the items of a template under a parent. Throws when it has errors or leaves a reference unwired.
    static QQuickItem* Build(QQmlComponent& component, QQuickItem* parent, const QVariantMap& settings = {});

private:
    std::unique_ptr<QQmlEngine> engine;
    QHash<QString, QUrl> urls;
    QHash<QString, std::shared_ptr<QQmlComponent>> compiled;
};

} // namespace ostrel
