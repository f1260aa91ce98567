#pragma once

#include "platform/injection/Inject.h"

#include <unordered_map>

namespace ostrel {

/// Knows which object stands for which type. Always held by a shared pointer.
class Injector : public std::enable_shared_from_this<Injector> {
public:
    class Binding {
    public:
        /// Lets child contexts see the binding too.
        void CrossContext() { crossContext = true; }

    private:
        friend class Injector;
        std::function<std::shared_ptr<void>(Injector&, Service*&)> create;
        std::shared_ptr<void> instance;
        bool perInjection = false;
        bool crossContext = false;
    };

    struct Resolved {
        std::shared_ptr<void> object;
        bool perInjection;
    };

    explicit Injector(std::shared_ptr<Injector> parent = nullptr);

    /// One instance, created when it is first needed. A later binding of a type replaces the earlier.
    template <class Interface, class Class = Interface>
    Binding& BindSingleton()
    {
        Binding& binding = Reset(TypeName<Interface>());
        binding.create = [](Injector& injector, Service*& service) -> std::shared_ptr<void> {
            auto object = std::make_shared<Class>();
            if constexpr (std::is_base_of_v<Injectable, Class>)
                object->SetInjector(injector.shared_from_this());
            if constexpr (std::is_base_of_v<Service, Class>)
                service = object.get();
            return std::shared_ptr<Interface>(std::move(object));
        };
        return binding;
    }

    /// A new instance for every member that asks, owned by that member.
    template <class Interface, class Class = Interface>
    Binding& BindPerInjection()
    {
        Binding& binding = BindSingleton<Interface, Class>();
        binding.perInjection = true;
        return binding;
    }

    /// An object that exists already, for this context and its children. By reference, it must outlive them.
    template <class Interface>
    void Share(std::shared_ptr<Interface> object)
    {
        ShareInstance(TypeName<Interface>(), std::move(object));
    }
    template <class Interface>
    void Share(std::type_identity_t<Interface>& object)
    {
        Share(std::shared_ptr<Interface>(&object, [](Interface*) {}));
    }

    /// The shared instance of a type.
    template <class T>
    T& Get()
    {
        return *static_cast<T*>(GetShared(TypeName<T>()));
    }

    Resolved Resolve(std::string_view type);
    /// Frees the instances, the newest first, and forgets the bindings.
    void Clear();

private:
    Binding& Reset(std::string_view type);
    void ShareInstance(std::string_view type, std::shared_ptr<void> object);
    void* GetShared(std::string_view type);
    Resolved Provide(std::string_view type, Binding& binding);

    std::shared_ptr<Injector> parent;
    std::unordered_map<std::string_view, Binding> bindings;
    std::vector<std::string_view> creationOrder;
    bool clearing = false;
};

} // namespace ostrel
