/*
 * Finds the QML files in the program's resources, compiles them on demand and creates items from
 * them. The constructor maps base names to URLs; Get and Preload fill a cache of components by
 * name, and Build makes an item from a component in two steps, so that parent and settings are in
 * place before bindings run.
 */
#include "platform/scene/Templates.h"

#include "platform/signals/Log.h"

#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

namespace ostrel {
namespace {

[[noreturn]] void ThrowErrors(const QQmlComponent& component)
{
    throw std::runtime_error(("Template " + component.url().fileName() + ": " + component.errorString()).toStdString());
}

} // namespace

Templates::Templates()
    : engine(std::make_unique<QQmlEngine>())
{
    engine->addImportPath("qrc:/qt/qml");
    for (QDirIterator files(":/qt/qml/Ostrel", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QFileInfo file = files.nextFileInfo();
        if (urls.contains(file.baseName()))
            Log::Fault("<Templates/Templates> Two templates are named " + file.fileName());
        // The folder is not part of the key: ":/qt/qml/Ostrel/A/B.qml" is stored as "B", with the
        // URL "qrc:/qt/qml/Ostrel/A/B.qml".
        urls.insert(file.baseName(), QUrl("qrc" + file.filePath()));
    }
}

Templates::~Templates() = default;

QQmlComponent& Templates::Get(const QString& name)
{
    if (!Contains(name))
        throw std::runtime_error("There is no template " + name.toStdString());
    auto& component = compiled[name];
    // A synchronous load takes over one that runs in the background.
    if (!component || component->isLoading())
        component = std::make_shared<QQmlComponent>(engine.get(), urls[name], QQmlComponent::PreferSynchronous);
    // A component that failed stays in the cache, so asking again throws its errors again without
    // another compilation.
    if (!component->isReady())
        ThrowErrors(*component);
    return *component;
}

void Templates::Preload(const QString& name)
{
    if (Contains(name) && !compiled.contains(name))
        compiled[name] = std::make_shared<QQmlComponent>(engine.get(), urls[name], QQmlComponent::Asynchronous);
}

bool Templates::IsLoading(const QString& name) const
{
    const auto component = compiled.value(name);
    return component && component->isLoading();
}

void Templates::Add(const QString& name, const QByteArray& qml)
{
    urls[name] = QUrl("qrc:/added/" + name + ".qml");
    compiled[name] = std::make_shared<QQmlComponent>(engine.get());
    compiled[name]->setData(qml, urls[name]);
}

QQuickItem* Templates::Build(QQmlComponent& component, QQuickItem* parent, const QVariantMap& settings)
{
    QQmlContext* context = component.creationContext();
    std::unique_ptr<QObject> object(component.beginCreate(context ? context : component.engine()->rootContext()));
    if (!object)
        ThrowErrors(component);

    // Parented before its bindings run, since they may name the parent.
    auto* item = qobject_cast<QQuickItem*>(object.get());
    if (item)
        item->setParentItem(parent);
    component.setInitialProperties(object.get(), settings);
    // Called even when the root is no QQuickItem, since each beginCreate needs its match; a throw
    // after it frees the object through the unique_ptr.
    component.completeCreate();
    if (!item || component.isError())
        ThrowErrors(component);

    // The visual parent owns nothing: the QObject parent set next deletes the item, and the QML
    // garbage collector must leave it alone.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    object.release()->setParent(parent);
    return item;
}

} // namespace ostrel
