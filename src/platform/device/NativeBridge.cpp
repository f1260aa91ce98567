/*
 * Lets code reach classes, methods and fields by name at run time. A lookup in `NativeBridge`
 * yields a shared `NativeObject`, whose own tables then resolve the member. Names that are not
 * found raise `NativeError`, except in `SendMessage`, which drops a text for an absent receiver.
 */
#include "platform/device/NativeBridge.h"

namespace ostrel {

NativeError::NativeError(const QString& message)
    : std::runtime_error(message.toStdString())
{
}

NativeObject::NativeObject(QString className)
    : className(std::move(className))
{
}

NativeValue NativeObject::Call(const QString& method, const NativeArguments& arguments)
{
    // An unknown name yields an empty function, which the check below catches. The copy keeps the
    // body alive even if it redefines its own method.
    const Method body = methods.value(method);
    if (!body)
        throw Missing(method);
    return body(arguments);
}

NativeValue NativeObject::Get(const QString& field) const
{
    if (!fields.contains(field))
        throw Missing(field);
    return fields.value(field);
}

void NativeObject::Set(const QString& field, NativeValue value)
{
    // Only `DefineField` creates fields, so a misspelled name throws here instead of adding one.
    if (!fields.contains(field))
        throw Missing(field);
    fields[field] = std::move(value);
}

void NativeObject::DefineField(const QString& field, NativeValue value)
{
    fields[field] = std::move(value);
}

NativeError NativeObject::Missing(const QString& member) const
{
    return NativeError(QString("'%1' has no member '%2'").arg(className, member));
}

NativeRef NativeBridge::Class(const QString& name) const
{
    if (NativeRef found = classes.value(name))
        return found;
    throw NativeError(QString("The class '%1' is not on this device").arg(name));
}

NativeRef NativeBridge::New(const QString& className, const NativeArguments& arguments) const
{
    // The constructor must return an object, or `As` throws.
    return Class(className)->Call(Constructor, arguments).As<NativeRef>();
}

NativeRef NativeBridge::Install(const QString& className)
{
    return classes[className] = std::make_shared<NativeObject>(className);
}

void NativeBridge::InstallSingleton(const QString& getter, const NativeRef& instance)
{
    // The class takes the instance's own name, and the captured reference keeps the instance
    // alive.
    Install(instance->ClassName())->Define(getter, [instance](const NativeArguments&) { return instance; });
}

void NativeBridge::Uninstall(const QString& className)
{
    classes.remove(className);
}

void NativeBridge::SetReceiver(const QString& name, const NativeRef& receiver)
{
    receivers[name] = receiver;
}

void NativeBridge::SendMessage(const QString& receiverName, const QString& method, const QString& text) const
{
    // Receivers are held weakly; the lock keeps this one alive until its call returns.
    if (const NativeRef receiver = receivers.value(receiverName).lock())
        receiver->Call(method, {text});
}

} // namespace ostrel
