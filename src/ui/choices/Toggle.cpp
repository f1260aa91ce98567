/*
 * Keeps a toggle and its group in step: changes of `on` run through `Switch`, which puts out the
 * group's previous toggle before announcing its own change. The group's pointer may be stale, so
 * `Active` checks it on each call.
 */
#include "ui/choices/Toggle.h"

namespace ostrel {

Toggle* ToggleGroup::Active() const
{
    return active && active->IsOn() && active->Group() == this ? active.data() : nullptr;
}

void ToggleGroup::SwitchAllOff()
{
    if (Toggle* toggle = Active())
        toggle->SetOn(false);
}

void Toggle::SetOn(bool isOn)
{
    Switch(isOn, true);
}

void Toggle::SetOnWithoutNotify(bool isOn)
{
    Switch(isOn, false);
}

void Toggle::SetGroup(ToggleGroup* newGroup)
{
    group = newGroup;
    TakeOverGroup(false);
}

void Toggle::Activate()
{
    if (!on || !group || group->allowSwitchOff)
        SetOn(!on);
}

void Toggle::Switch(bool isOn, bool notify)
{
    if (std::exchange(on, isOn) == isOn)
        return;
    TakeOverGroup(notify);
    Q_EMIT isOnChanged();
    if (notify)
        ValueChanged.Dispatch(on);
}

void Toggle::TakeOverGroup(bool notify)
{
    if (!on || !group)
        return;
    Toggle* previous = group->Active();
    // Set before the previous toggle goes off, so its listeners already find this one active.
    group->active = this;
    if (previous && previous != this)
        previous->Switch(false, notify);
}

} // namespace ostrel
