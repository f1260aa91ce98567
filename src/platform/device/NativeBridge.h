#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <stdexcept>
#include <variant>

namespace ostrel {

/// A missing class or member, a value of the wrong type, or a failure inside a module.
class NativeError : public std::runtime_error {
public:
    explicit NativeError(const QString& message);
};

class NativeObject;
using NativeRef = std::shared_ptr<NativeObject>;

/// What crosses the bridge: nothing, a flag, a number, a text or an object.
class NativeValue {
public:
    NativeValue() = default;
    template <typename T>
    requires std::is_constructible_v<std::variant<bool, int, QString, NativeRef>, T> NativeValue(T content)
        : value(std::move(content))
    {
    }

    /// Throws `NativeError` when the value is of another type.
    template <typename T>
    T As() const
    {
        if (const T* content = std::get_if<T>(&value))
            return *content;
        throw NativeError("A native value is not of the expected type");
    }

    /// The text, and an empty one for nothing.
    QString Text() const { return value.index() == 0 ? QString() : As<QString>(); }

    bool operator==(const NativeValue&) const = default;

private:
    std::variant<std::monostate, bool, int, QString, NativeRef> value;
};
using NativeArguments = QList<NativeValue>;

/// A class, an instance or a listener on either side of the bridge, whose members are reached by name.
/// A module may call a listener on a thread of its own.
class NativeObject {
public:
    using Method = std::function<NativeValue(const NativeArguments&)>;

    explicit NativeObject(QString className);
    virtual ~NativeObject() = default;

    const QString& ClassName() const { return className; }

    /// All three throw `NativeError` when there is no such member.
    NativeValue Call(const QString& method, const NativeArguments& arguments = {});
    NativeValue Get(const QString& field) const;
    void Set(const QString& field, NativeValue value);

    /// `body` takes the `NativeArguments`, and may return a value.
    template <typename Body>
    void Define(const QString& method, Body body)
    {
        methods.insert(method, [body = std::move(body)](const NativeArguments& arguments) -> NativeValue {
            if constexpr (std::is_void_v<decltype(body(arguments))>)
                return body(arguments), NativeValue();
            else
                return body(arguments);
        });
    }
    void DefineField(const QString& field, NativeValue value);

private:
    NativeError Missing(const QString& member) const;

    QString className;
    QHash<QString, Method> methods;
    QHash<QString, NativeValue> fields;
};

/// The one way to native modules. A module is present once its classes are installed.
class NativeBridge {
public:
    /// The method of a class that `New` calls.
    static inline const QString Constructor = "<init>";

    /// The object that holds a class's static members. Throws `NativeError` when the class is absent.
    NativeRef Class(const QString& name) const;
    NativeRef New(const QString& className, const NativeArguments& arguments) const;

    /// Installs an empty class, in place of any of that name, for the caller to define its static members.
    NativeRef Install(const QString& className);
    /// Installs a class whose static method `getter` returns `instance`.
    void InstallSingleton(const QString& getter, const NativeRef& instance);
    void Uninstall(const QString& className);

    /// What modules are handed as the place to show their screens in.
    const NativeRef& CurrentActivity() const { return activity; }

    /// Modules can address an object of the program by name, for as long as that object lives.
    void SetReceiver(const QString& name, const NativeRef& receiver);
    void SendMessage(const QString& receiverName, const QString& method, const QString& text) const;

private:
    QHash<QString, NativeRef> classes;
    QHash<QString, std::weak_ptr<NativeObject>> receivers;
    NativeRef activity = std::make_shared<NativeObject>("Activity");
};

} // namespace ostrel
