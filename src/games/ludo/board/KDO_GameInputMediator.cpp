#include "games/ludo/board/KDO_GameInputMediator.h"

#include "core/model/MVK_IAppModel.h"
#include "core/panels/MVK_PanelView.h"
#include "core/requests/MVK_Dialogs.h"
#include "core/requests/MVK_PanelSignals.h"
#include "games/ludo/match/KDO_Constants.h"
#include "games/ludo/match/KDO_GameSignals.h"
#include "games/ludo/match/model/KDO_IGameplayModel.h"
#include "platform/scene/Transform.h"
#include "platform/storage/PreferenceFile.h"

namespace ostrel::ludo {

using Prompt = games::BoardInput::Prompt;

void KDO_GameInputMediator::OnRegister()
{
    Listen(view->OnDiceClick, &KDO_GameInputMediator::OnDiceClicked);
    Listen(view->OnPawnClick, &KDO_GameInputMediator::OnPawnClicked);
    Listen(view->OnClickedSkip, &KDO_GameInputMediator::OnClickedSkip);
    Listen(view->diceChooser->OnDiceOptionClick, &KDO_GameInputMediator::SendMovePawnOnDiceSelected);

    Listen(gameSignals->TableReady, &KDO_GameInputMediator::OnTableReady);
    Listen(gameSignals->OnSyncTable, &KDO_GameInputMediator::OnTableReady);
    Listen(gameSignals->Next, &KDO_GameInputMediator::OnNext);
    Listen(gameSignals->SetCanMovePawns, &KDO_GameInputMediator::OnCanMovePawnsRecieved);
    Listen(gameSignals->GameplayEventReceived, &KDO_GameInputMediator::OnAnyGameEventReceived);
    Listen(gameSignals->SendRollDice, &KDO_GameInputMediator::OnTurnAnswered);
    Listen(gameSignals->SendMovePawn, &KDO_GameInputMediator::OnTurnAnswered);
    Listen(gameSignals->SetGameMode, view.Get(), &games::BoardInput::IsModeChanged);

    boardModel->DiceValueContainer = view->diceChooser;
    view->IsModeChanged(preferences->GetInt(KDO_PreferenceKeys::DARK_MODE) != 0);
}

void KDO_GameInputMediator::OnRemove()
{
    CloseSkipConfirmation();
}

void KDO_GameInputMediator::OnTableReady()
{
    if (const KDO_Player* me = boardModel->FindPlayer(gameplayModel->MyPlayerId()))
        view->SetPawns(me->pawns);
    ShowPrompt();
}

void KDO_GameInputMediator::OnNext(const KDO_NextResVo& next)
{
    if (next.player != gameplayModel->MyPlayerId())
        isRollKept = false;
    if (next.player == gameplayModel->MyPlayerId()) {
        view->StartSkipCountdown(appModel->ServerTime.GetTimeSpan(next.timeout));
    } else {
        view->StopSkipCountdown();
        CloseSkipConfirmation();
    }
}

void KDO_GameInputMediator::OnCanMovePawnsRecieved(const QList<KDO_CanMovePawnsVo>& pawns)
{
    canMovePawns = pawns;
    ShowPrompt();
}

void KDO_GameInputMediator::OnAnyGameEventReceived()
{
    view->hintAnimationObject->setVisible(false);
}

void KDO_GameInputMediator::OnTurnAnswered()
{
    view->StopSkipCountdown();
    view->SetPrompt(Prompt::None);
}

void KDO_GameInputMediator::ShowPrompt()
{
    if (IsMyTurnTo(KDO_GameState::rollDice))
        view->SetPrompt(Prompt::Roll);
    else
        view->SetPrompt(IsMyTurnTo(KDO_GameState::movePawn) ? Prompt::Move : Prompt::None);
    ActOnKeptTap();
}

bool KDO_GameInputMediator::IsMyTurnUnderWay() const
{
    return gameplayModel->IsMyTurn() && gameplayModel->CurrentState() == KDO_GameState::waiting;
}

void KDO_GameInputMediator::ActOnKeptTap()
{
    if (isRollKept && !IsMyTurnUnderWay()) {
        isRollKept = false;
        OnDiceClicked();
    }
}

bool KDO_GameInputMediator::IsMyTurnTo(KDO_GameState action) const
{
    return gameplayModel->IsMyTurn() && gameplayModel->CurrentState() == action;
}

void KDO_GameInputMediator::OnDiceClicked()
{
    if (IsMyTurnTo(KDO_GameState::rollDice))
        gameSignals->SendRollDice.Dispatch();
    else if (IsMyTurnUnderWay())
        isRollKept = true;
}

void KDO_GameInputMediator::OnPawnClicked(const QString& pawnId)
{
    MVK_Debug::Log("OnPawnClicked: " + pawnId);
    const auto entry = std::ranges::find(canMovePawns, pawnId, &KDO_CanMovePawnsVo::pawn);
    if (!IsMyTurnTo(KDO_GameState::movePawn) || entry == canMovePawns.end())
        return;

    if (entry->dices.size() > 1) {
        view->diceChooser->Open(pawnId, Transform::WorldPosition(boardModel->FindPawn(pawnId)), entry->dices);
    } else if (entry->dices.isEmpty()) {
        LogError("OnPawnClicked", "No die is listed for {0}", pawnId);
    } else {
        MVK_Debug::Log("SendMovePawn: " + pawnId);
        SendMovePawn(pawnId, entry->dices.first());
    }
}

void KDO_GameInputMediator::SendMovePawnOnDiceSelected(const QString& pawnId, int diceValue)
{
    MVK_Debug::LogFormat("SendMovePawnOnDiceSelected: {0} : {1}", pawnId, diceValue);
    if (IsMyTurnTo(KDO_GameState::movePawn))
        SendMovePawn(pawnId, diceValue);
    view->diceChooser->Close();
}

void KDO_GameInputMediator::SendMovePawn(const QString& pawnId, int diceValue)
{
    KDO_MovePawnReqVo request;
    request.pawn = pawnId;
    request.dice = gameplayModel->GetRolledDice(diceValue);
    if (request.dice == KDO_IGameplayModel::NoDice)
        SendInvalidDiceException(diceValue);
    view->diceChooser->Close();
    gameSignals->SendMovePawn.Dispatch(request);
}

void KDO_GameInputMediator::SendInvalidDiceException(int dice)
{
    LogError("SendInvalidDiceException",
             "   Username: {0} | TableId: {1} | Requested dice: {2} | Dices we have: {3} | CanMovePawns: {4}",
             appModel->Profile.username, gameplayModel->TableId(), dice, ToJson(gameplayModel->GetAllRolledDices()),
             ToJson(canMovePawns));
}

void KDO_GameInputMediator::OnClickedSkip()
{
    const KDO_Player* me = boardModel->FindPlayer(gameplayModel->MyPlayerId());
    if (!me)
        return;
    auto popup = TextNotice(
        "Confirmation_089",
        Format("Only {0} skip chances left! \n\n<color=#EDA310>Are you sure you want to skip your turn?</color>",
               me->PlayerLives));
    popup.YesButtonText = "Common_014";
    popup.NoButtonText = "Common_015";
    popup.IsCancelable = true;
    popup.OnCreated = Guard([this](MVK_PanelView* panel) { confirmtionPopup = panel; });
    popup.OnYesButtonClicked = Guard(&KDO_GameInputMediator::OnConfrimtionPopupClosed);
    OpenPanel(popup);
}

void KDO_GameInputMediator::OnConfrimtionPopupClosed()
{
    OnTurnAnswered();
    gameSignals->SendSkipTurn.Dispatch(gameplayModel->MyPlayerId());
}

void KDO_GameInputMediator::CloseSkipConfirmation()
{
    if (MVK_PanelView* popup = std::exchange(confirmtionPopup, {}))
        panelSignals->ClosePanel.Dispatch(popup);
}

} // namespace ostrel::ludo
