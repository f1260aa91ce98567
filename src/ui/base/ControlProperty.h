#pragma once

#include <QObject>

// A property that templates bind as `name` and C++ reaches through `Name()` and `SetName()`.
// The class gets a call of its `Refresh()` after each change.
#define CONTROL_PROPERTY(Type, name, Name, initial) CONTROL_PROPERTY_WITH_GETTER(Type, name, Name, Name, initial)

// The same for a flag, whose getter is `IsName()`.
#define CONTROL_FLAG(name, Name, initial) CONTROL_PROPERTY_WITH_GETTER(bool, name, Is##Name, Name, initial)

// clang-format off
#define CONTROL_PROPERTY_WITH_GETTER(Type, name, Getter, Name, initial)                                                \
    Q_PROPERTY(Type name READ Getter WRITE Set##Name NOTIFY name##Changed)                                             \
public:                                                                                                                \
    Type Getter() const { return name; }                                                                               \
    void Set##Name(Type newValue)                                                                                      \
    {                                                                                                                  \
        if (name == newValue)                                                                                          \
            return;                                                                                                    \
        name = std::move(newValue);                                                                                    \
        Refresh();                                                                                                     \
        Q_EMIT name##Changed();                                                                                        \
    }                                                                                                                  \
    Q_SIGNAL void name##Changed();                                                                                     \
private:                                                                                                               \
    Type name = initial;
// clang-format on
