#pragma once

#include "core/views/MVK_Actor.h"
#include "platform/injection/Mediator.h"

namespace ostrel {

/// The base of every mediator. A subclass names its view: `ViewOf<OSG_ExampleView> view{this};`, in public.
class MVK_EventMediator : public MVK_Actor<Mediator> {
public:
    const QString& MediatorName() const { return GetMediatorName(); }
    const QString& GetMediatorName() const { return ShortName(); }

    /// How a command that was handed this mediator reports back.
    virtual void OnSuccess();
    virtual void OnFailure();
    virtual void OnRetry();
    virtual void OnCancel();

protected:
    /// Asks the panel manager to close this mediator's view, which is a panel.
    void ClosePanel();
};

} // namespace ostrel
