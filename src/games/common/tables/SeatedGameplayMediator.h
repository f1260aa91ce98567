#pragma once

#include "core/views/MVK_EventMediator.h"

namespace ostrel::games {

class ChatTable;

/// The names by which a table screen of numbered seats leaves.
struct SeatedLeaveNames {
    QString lobbyScreen;
    QString confirmationPopup;
    /// The removal for inactivity.
    QString inactivityMessage = "Confirmation_115";
    /// Says that the game is over, when its result cannot be read.
    QString gameOverMessage;
};

/// What the table screens of numbered seats do alike when the player goes: the question before leaving, and the way
/// back to the lobby once the server says that the player has left, by choice or for being inactive.
class SeatedGameplayMediator : public MVK_EventMediator {
protected:
    virtual SeatedLeaveNames LeaveNames() const = 0;
    /// Asked once the player has said yes; returns whether "leaveTable" went out.
    virtual bool LeaveTable() = 0;
    /// Whether a chosen leave asks for a review a second later; a game may ask only after a round won.
    virtual bool ReviewsAfterLeaving() const { return true; }

    /// The question; its yes leaves.
    void AskToLeave();
    /// For a leave that the game sent without the question.
    void LeftVoluntarily() { isPlayerLeftVoluntarily = true; }
    /// The server's "playerLeft" for the player: the lobby, and then the review a second later after a chosen leave,
    /// else the popup of removal for inactivity.
    void OnOwnPlayerLeft();
    /// The game's end: the chat slides shut and rests, and the game counts as played (`game` names it in the
    /// analytics).
    void OnGameOver(ChatTable& chat, const QString& game);
    /// The game is over but its result cannot be read; no leave would be answered any more, so only the lobby is left.
    void OpenGameOverPopup();

private:
    void OpenInactivityConfirmationPopup();

    bool isPlayerLeftVoluntarily = false;
};

} // namespace ostrel::games
