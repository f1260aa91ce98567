/*
 * Finds, creates and caches the objects behind Inject members. A member asks its receiver's
 * injector, which searches its own bindings and then its parents', and Provide returns the stored
 * instance or creates one. The order of creation is recorded, so that Clear can free the newest
 * first.
 */
#include "platform/injection/Injector.h"

#include <QScopeGuard>
#include <stdexcept>

namespace ostrel {

void* InjectBase::Resolve(std::string_view type) const
{
    if (!watched.expired())
        return object;
    if (!receiver->GetInjector())
        throw std::logic_error(std::string(type) + " is used before its receiver was injected");

    auto [found, perInjection] = receiver->GetInjector()->Resolve(type);
    object = found.get();
    // Taken before found is moved from. Once a shared instance is freed this expires, and the next
    // use looks the type up again.
    watched = found;
    if (perInjection)
        owned = std::move(found);
    return object;
}

Injector::Injector(std::shared_ptr<Injector> parent)
    : parent(std::move(parent))
{
}

Injector::Resolved Injector::Resolve(std::string_view type)
{
    for (Injector* scope = this; scope; scope = scope->parent.get()) {
        const auto found = scope->bindings.find(type);
        // A parent's binding that is not cross-context is passed over, and the search goes on
        // upward.
        if (found == scope->bindings.end() || (scope != this && !found->second.crossContext))
            continue;
        // While a scope is being cleared it still hands out living instances but creates none.
        if (found->second.instance || !scope->clearing)
            return scope->Provide(type, found->second);
    }
    throw std::logic_error("Nothing is bound to " + std::string(type));
}

void Injector::Clear()
{
    clearing = true;
    for (; !creationOrder.empty(); creationOrder.pop_back())
        bindings[creationOrder.back()].instance.reset();
    bindings.clear();
    clearing = false;
}

Injector::Binding& Injector::Reset(std::string_view type)
{
    return bindings[type] = {};
}

void Injector::ShareInstance(std::string_view type, std::shared_ptr<void> object)
{
    Binding& binding = Reset(type);
    binding.instance = std::move(object);
    binding.CrossContext();
    creationOrder.push_back(type);
}

void* Injector::GetShared(std::string_view type)
{
    const Resolved resolved = Resolve(type);
    if (resolved.perInjection)
        throw std::logic_error(std::string(type) + " has no shared instance");
    return resolved.object.get();
}

Injector::Resolved Injector::Provide(std::string_view type, Binding& binding)
{
    if (binding.instance)
        return {binding.instance, false};

    Service* service = nullptr;
    Resolved resolved{binding.create(*this, service), binding.perInjection};
    // Stored before PostConstruct, which may come back here through another service.
    if (!resolved.perInjection)
        binding.instance = resolved.object;
    // Recorded on leaving, after PostConstruct: if A's PostConstruct creates B, the order is B, A,
    // and Clear frees A while B still exists.
    const auto recordCreation = qScopeGuard([&] { creationOrder.push_back(type); });
    if (service)
        service->PostConstruct();
    return resolved;
}

} // namespace ostrel
