#pragma once

#include "games/ludo/board/KDO_BoardMediators.h"
#include "games/ludo/board/KDO_GameInput.h"
#include "games/ludo/match/protocol/KDO_TurnRecords.h"

namespace ostrel {
class PreferenceFile;
}

namespace ostrel::ludo {

/// Turns presses into requests, but only those that the server's last "next" allows.
class KDO_GameInputMediator : public KDO_SceneMediator {
public:
    ViewOf<KDO_GameInput> view{this};

protected:
    void OnRegister() override;
    void OnRemove() override;

private:
    void OnTableReady();
    void OnNext(const KDO_NextResVo& next);
    void OnCanMovePawnsRecieved(const QList<KDO_CanMovePawnsVo>& pawns);
    void OnAnyGameEventReceived();
    void OnTurnAnswered();
    void ShowPrompt();
    bool IsMyTurnTo(KDO_GameState action) const;
    /// The player's turn goes on, but what the server said last still plays on the board.
    bool IsMyTurnUnderWay() const;
    void ActOnKeptTap();

    void OnDiceClicked();
    void OnPawnClicked(const QString& pawnId);
    void SendMovePawnOnDiceSelected(const QString& pawnId, int diceValue);
    void SendMovePawn(const QString& pawnId, int diceValue);
    void SendInvalidDiceException(int dice);

    void OnClickedSkip();
    void OnConfrimtionPopupClosed();
    void CloseSkipConfirmation();

    Inject<PreferenceFile> preferences{this};
    QList<KDO_CanMovePawnsVo> canMovePawns;
    Weak<MVK_PanelView> confirmtionPopup;
    /// A tap on the die made while the turn was under way, as after a six: it rolls once the turn asks for a roll.
    /// Pawns need none, since one takes a tap only while it may move, and glows then.
    bool isRollKept = false;
};

} // namespace ostrel::ludo
