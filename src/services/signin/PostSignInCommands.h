#pragma once

#include "core/commands/MVK_Command.h"

// Steps of the sequence of LoggedIn that serve no other signal.

namespace ostrel::services {

/// Tells the outside services who is playing.
class MVK_InitializeAnalyticsCommand : public MVK_Command {
public:
    void Execute() override;
};

/// Holds the sequence until a player in India has saved a state from which one may play.
class MVK_SelectStateCommand : public MVK_Command {
public:
    void Execute() override;

private:
    void CheckAndOpenStatePopup();
    void OpenStatePopup();
    void OnStateSaved(const QString& updateSource, bool updateStatus);
};

/// Opens the home screen with what lies over it, and starts asking about deposits that are still pending.
class MVK_OpenHomeCommand : public MVK_Command {
public:
    void Execute() override;

private:
    void OpenIsWarnedConfirmationPopup();
    void AcceptWarning();
    void OpenTermsAndConditions();
    void StartPendingIdsStatusCheck();
    Routine ProcessDeopsitOrderIds();
};

} // namespace ostrel::services
