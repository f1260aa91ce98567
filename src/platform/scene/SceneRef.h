#pragma once

#include "platform/signals/Lifetime.h"

#include <QList>
#include <QPointer>
#include <QQmlListProperty>

namespace ostrel {

/// A weak reference to any item or QObject. It is empty once the object is freed; using an empty one throws.
template <class T>
class Ref {
public:
    Ref(T* object = nullptr)
        : object(object)
    {
    }

    T* Get() const { return object.data(); }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        if (!object)
            ThrowNullReference(TypeName<T>());
        return object.data();
    }

private:
    QPointer<T> object;
};

template <class T>
QQmlListProperty<T> MakeListProperty(QObject* holder, QList<Ref<T>>& list)
{
    using Property = QQmlListProperty<T>;
    using List = QList<Ref<T>>;
    return Property(
        holder, &list, [](Property* p, T* item) { static_cast<List*>(p->data)->append(item); },
        [](Property* p) { return static_cast<List*>(p->data)->size(); },
        [](Property* p, qsizetype i) { return static_cast<List*>(p->data)->at(i).Get(); },
        [](Property* p) { static_cast<List*>(p->data)->clear(); });
}

} // namespace ostrel

// The parts and settings that a template gives its view. Each is a public member and a QML property; the header of
// its type must be included. They stand at the top of the class, after Q_OBJECT, and leave the access private.
// In the template, give the part an id that differs from the property: `closeButton: close`.
// clang-format off

/// A part that the template must wire.
#define SCENE_REF(Type, name) SCENE_REF_AS(Type, name, name)

/// The same for a member whose name cannot be a QML property's.
#define SCENE_REF_AS(Type, member, property) \
    Q_PROPERTY(Type* property MEMBER member REQUIRED) \
public: \
    ::ostrel::Ref<Type> member; \
private:

/// A part that the template may leave out.
#define SCENE_OPTIONAL(Type, name) \
    Q_PROPERTY(Type* name MEMBER name) \
public: \
    ::ostrel::Ref<Type> name; \
private:

/// A list of parts.
#define SCENE_LIST(Type, name) \
    Q_PROPERTY(QQmlListProperty<Type> name READ name##Property CONSTANT) \
    QQmlListProperty<Type> name##Property() { return ::ostrel::MakeListProperty(this, name); } \
public: \
    QList<::ostrel::Ref<Type>> name; \
private:

/// A setting that the template may change. C++ only reads it; a value that QML binds to needs a NOTIFY of its own.
#define SCENE_VALUE(Type, name, initial) \
    Q_PROPERTY(Type name MEMBER name) \
public: \
    Type name = initial; \
private:

// clang-format on
