#pragma once

#include "platform/signals/Owner.h"

namespace ostrel {

class Injector;

/// The base of a class with Inject<> members. Whoever creates the object gives it its injector.
class Injectable {
public:
    void SetInjector(std::shared_ptr<Injector> source) { injector = std::move(source); }
    const std::shared_ptr<Injector>& GetInjector() const { return injector; }

protected:
    ~Injectable() = default;

private:
    std::shared_ptr<Injector> injector;
};

class InjectBase {
public:
    InjectBase(const InjectBase&) = delete;
    InjectBase& operator=(const InjectBase&) = delete;

protected:
    explicit InjectBase(const Injectable* receiver)
        : receiver(receiver)
    {
    }
    void* Resolve(std::string_view type) const;

private:
    const Injectable* receiver;
    mutable void* object = nullptr;
    // A shared instance is only watched, so that services which need each other can still be freed.
    mutable std::weak_ptr<void> watched;
    mutable std::shared_ptr<void> owned;
};

/// A dependency: `Inject<MVK_IAppModel> appModel{this};`. It is looked up when first used, so not in a constructor.
/// A missing binding throws an error that names the type.
template <class T>
class Inject : InjectBase {
public:
    explicit Inject(const Injectable* receiver)
        : InjectBase(receiver)
    {
    }

    T* Get() const { return static_cast<T*>(Resolve(TypeName<T>())); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
};

/// The base of a model or a service that has dependencies, listens or waits.
class Service : public Owner, public Injectable {
public:
    /// Runs once, as soon as the dependencies can be used.
    virtual void PostConstruct() { }
};

} // namespace ostrel
