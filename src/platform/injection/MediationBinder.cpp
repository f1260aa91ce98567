/*
 * Walks from a view's class up through its superclasses, so the nearest bound class decides which
 * mediator is made.
 */
#include "platform/injection/MediationBinder.h"

#include <QMetaObject>

namespace ostrel {

std::unique_ptr<Mediator> MediationBinder::CreateFor(const QMetaObject* viewClass) const
{
    for (; viewClass; viewClass = viewClass->superClass()) {
        if (const auto found = factories.find(viewClass); found != factories.end())
            return found->second();
    }
    return nullptr;
}

} // namespace ostrel
