#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

class QString;

namespace ostrel {

/// Tells whether an Owner still lives, without keeping it alive. The default one is dead.
class Lifetime {
public:
    Lifetime() = default;
    explicit Lifetime(std::weak_ptr<const void> token)
        : token(std::move(token))
    {
    }

    bool IsAlive() const { return !token.expired(); }
    bool operator==(const Lifetime& other) const
    {
        return !token.owner_before(other.token) && !other.token.owner_before(token);
    }

private:
    std::weak_ptr<const void> token;
};

/// The qualified name of a type, which may be incomplete.
template <class T>
constexpr std::string_view TypeName()
{
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr auto start = signature.find("T = ") + 4;
    return signature.substr(start, signature.find_first_of(";]", start) - start);
}

/// The name of an object's class without its namespace.
QString ShortClassName(const std::type_info& type);

[[noreturn]] void ThrowNullReference(std::string_view type);

/// A reference to an Owner that is empty from the moment the owner's life ends. Using an empty one throws.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) { }
    template <class U>
    requires std::is_convertible_v<U*, T*> Weak(U* object)
        : object(object)
        , lifetime(object ? object->GetLifetime() : Lifetime())
    {
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Weak(const Weak<U>& other)
        : Weak(other.Get())
    {
    }

    T* Get() const { return lifetime.IsAlive() ? object : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        if (!lifetime.IsAlive())
            ThrowNullReference(TypeName<T>());
        return object;
    }

private:
    T* object = nullptr;
    Lifetime lifetime;
};

} // namespace ostrel
