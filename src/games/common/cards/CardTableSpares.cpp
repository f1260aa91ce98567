/*
 * Keeps a list of kinds, each with its hidden spares and the number wanted, and tops them up from
 * the clock's Updating signal. Asking, taking and outside work all pass through Busy, which notes
 * the current frame and starts listening; OnFrame builds one spare when enough frames have passed
 * and stops listening once nothing is short. Giving back only fills the list.
 */
#include "games/common/cards/CardTableSpares.h"

#include "platform/routines/Clock.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace ostrel::games {

namespace {

bool IsGone(const QPointer<QQuickItem>& item)
{
    // The pointer turns null when the item is deleted; a scene object can also be marked destroyed
    // while it still exists, so both are asked.
    if (!item)
        return true;
    const auto* object = qobject_cast<const SceneObject*>(item.data());
    return object && object->IsDestroyed();
}

} // namespace

void CardTableSpares::Kind::Prune()
{
    spares.removeIf(IsGone);
}

CardTableSpares::Kind& CardTableSpares::Find(const QString& name, QQmlComponent* component)
{
    // A component, when given, decides the match alone; the name counts only without one.
    for (Kind& kind : kinds)
        if (component ? kind.component == component : kind.name == name)
            return kind;
    return kinds.emplace_back(Kind{name, component, {}, 0});
}

const CardTableSpares::Kind* CardTableSpares::Find(const QString& name, QQmlComponent* component) const
{
    for (const Kind& kind : kinds)
        if (component ? kind.component == component : kind.name == name)
            return &kind;
    return nullptr;
}

int CardTableSpares::Spare(const QString& name) const
{
    const Kind* kind = Find(name, nullptr);
    // A const count cannot prune, so it skips the gone spares instead.
    return kind ? int(std::ranges::count_if(kind->spares, std::not_fn(IsGone))) : 0;
}

int CardTableSpares::Spare(QQmlComponent* component) const
{
    const Kind* kind = Find({}, component);
    return kind ? int(std::ranges::count_if(kind->spares, std::not_fn(IsGone))) : 0;
}

void CardTableSpares::Want(Kind& kind, int count)
{
    kind.wanted = count;
    Busy();
}

QQuickItem* CardTableSpares::TakeSpare(Kind& kind, QQuickItem* parent, const QMetaObject& type)
{
    kind.Prune();
    if (kind.spares.isEmpty())
        return nullptr;
    QQuickItem* spare = kind.spares.takeLast();
    // This check is what makes the static_cast in Take valid.
    if (!spare->metaObject()->inherits(&type))
        throw std::logic_error(std::string("The spare is no ") + type.className());
    if (parent != spare->parentItem())
        Transform::SetParent(spare, parent, Transform::Keep::Local);
    spare->setPosition({0, 0});
    spare->setVisible(true);
    return spare;
}

void CardTableSpares::Put(Kind& kind, QQuickItem* view)
{
    // Without the contains test, a view given back twice would be handed out to two takers.
    if (IsGone(view) || kind.spares.contains(view))
        return;
    view->setVisible(false);
    if (home && view->parentItem() != home)
        Transform::SetParent(view, home, Transform::Keep::Local);
    kind.spares.append(view);
}

void CardTableSpares::Busy()
{
    busyFrame = Clock::Get().Frame();
    if (!listening) {
        listening = true;
        Listen(Clock::Get().Updating, [this] { OnFrame(); });
    }
}

void CardTableSpares::OnFrame()
{
    Kind* shortKind = nullptr;
    for (Kind& kind : kinds) {
        kind.Prune();
        // Kinds stand in the order they were first asked for, so the first short one wins; the
        // loop runs on to prune the rest.
        if (!shortKind && kind.Short())
            shortKind = &kind;
    }
    if (!shortKind) {
        listening = false;
        return StopListening(Clock::Get().Updating);
    }
    // With a busy frame 10, frames 11 and 12 build nothing and 13 does, as 13 - 10 > 2.
    if (Clock::Get().Frame() - busyFrame <= BusyFrames || !home || !home->isVisible())
        return;
    QQuickItem* spare = shortKind->component ? Stage::Get().Instantiate(shortKind->component, home)
                                             : Stage::Get().Instantiate(shortKind->name, home);
    spare->setVisible(false);
    shortKind->spares.append(spare);
}

} // namespace ostrel::games
