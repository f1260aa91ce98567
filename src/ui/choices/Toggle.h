#pragma once

#include "platform/signals/Signal.h"
#include "ui/base/Control.h"
#include "ui/text/Label.h"

#include <QPointer>

namespace ostrel {

class Toggle;

/// Lets at most one of the toggles that name it as their `group` be on.
class ToggleGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool allowSwitchOff MEMBER allowSwitchOff)

public:
    /// Whether the player may switch off the one that is on. Code always may.
    bool allowSwitchOff = false;

    using QObject::QObject;

    /// The one that is on, or null.
    Toggle* Active() const;
    void SwitchAllOff();

private:
    friend class Toggle;

    QPointer<Toggle> active;
};

/// Skinned as `TickBox`, `Radio`, `Switch` and `Chip`.
class Toggle : public Control {
    Q_OBJECT
    QML_NAMED_ELEMENT(ToggleBase)
    Q_PROPERTY(bool isOn READ IsOn WRITE SetOn NOTIFY isOnChanged)
    Q_PROPERTY(ostrel::ToggleGroup* group READ Group WRITE SetGroup)
    Q_PROPERTY(ostrel::Label* label MEMBER label)

public:
    /// Switched, by the player or by `SetOn`. In a group, the one that goes off is heard first.
    Signal<bool> ValueChanged;

    using Control::Control;

    bool IsOn() const { return on; }
    void SetOn(bool isOn);
    void SetOnWithoutNotify(bool isOn);
    ToggleGroup* Group() const { return group; }
    void SetGroup(ToggleGroup* newGroup);
    Label* Caption() const { return label; }

Q_SIGNALS:
    void isOnChanged();

protected:
    void Activate() override;

private:
    void Switch(bool isOn, bool notify);
    void TakeOverGroup(bool notify);

    QPointer<ToggleGroup> group;
    Label* label = nullptr;
    bool on = false;
};

} // namespace ostrel
