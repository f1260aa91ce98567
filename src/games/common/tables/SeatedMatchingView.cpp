/*
 * Runs the wait before a table game. The game sets a countdown to the matching deadline or to the
 * start; frame updates and paused time both reach UpdateInternal, which redraws the time and, at
 * the end, shows the closing message or calls the game's hook. Server events take another path: a
 * leave answer opens the lobby or goes on to the game, and a matching timeout offers a retry. The
 * local countdown sends nothing when it ends, so the retry dialog waits for the server's own
 * event.
 */
#include "games/common/tables/SeatedMatchingView.h"

#include "core/panels/MVK_PanelView.h"
#include "core/requests/MVK_Dialogs.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/signals/MVK_AppSignals.h"
#include "core/socket/ReadEvent.h"
#include "games/common/lobby/LeaveQuestion.h"
#include "games/common/overlays/Overlays.h"

namespace ostrel::games {

namespace {

/// What every game's "leaveWaitingTableRes" says of who left.
struct LeaveWaitingAnswer : MVK_SocketVo {
    bool status = false;
    QString leftPlayerId;
    QString oldMyPlayerId;

    void Fields(JsonFields& f) override
    {
        f("status", status)("leftPlayerId", leftPlayerId)("oldMyPlayerId", oldMyPlayerId);
    }
};

/// "joinTable" and "leaveWaitingTable".
struct TableTypeRequest : MVK_SocketVo {
    QString tableTypeId;

    explicit TableTypeRequest(const QString& tableTypeId)
        : tableTypeId(tableTypeId)
    {
    }
    void Fields(JsonFields& f) override { f("tableTypeId", tableTypeId); }
};

namespace Events {
const QString LeaveWaitingTable = "leaveWaitingTable";
const QString LeaveWaitingTableRes = "leaveWaitingTableRes";
const QString MatchingTimeout = "matchingTimeout";
const QString JoinTable = "joinTable";
} // namespace Events

} // namespace

void MatchingPlayers::SetData(bool isShow, const QUrl& avatar, const QString& name)
{
    PlayerObject->setVisible(isShow);
    PlayerAvatar->SetSource(avatar);
    PlayerName->SetPlainText(name);
}

void MatchingPlayers::ClearData()
{
    SetData(false, {}, {});
}

void SeatedMatchingView::OnStart()
{
    MVK_EventView::OnStart();
    // Every place starts hidden, so a slot appears only once SetData shows it.
    for (const Ref<MatchingPlayers>& slot : std::as_const(matchingPlayers))
        slot->PlayerObject->setVisible(false);
    joinAmountText->SetText(JoinAmount());
    winAmountText->SetText(WinAmount());
}

void SeatedMatchingView::OnEnable()
{
    MVK_EventView::OnEnable();
    Listen(appSignals->UpdateInternal, &SeatedMatchingView::UpdateInternal);
    ListenToClick(backButton->Clicked, &SeatedMatchingView::OnBackButtonClick);
    connection.Listen(Events::LeaveWaitingTableRes, this, &SeatedMatchingView::OnLeaveWaitingTable);
    connection.Listen(Events::MatchingTimeout, this, &SeatedMatchingView::OnMatchingTimeout);
    SetUpdating(true);
}

void SeatedMatchingView::OnDisable()
{
    // Undoes the listening of OnEnable, signals and socket events alike, before the base class is
    // disabled; a listener added there needs its counterpart here.
    StopListening(appSignals->UpdateInternal);
    StopListening(backButton->Clicked);
    connection.StopListening(Events::LeaveWaitingTableRes);
    connection.StopListening(Events::MatchingTimeout);
    MVK_EventView::OnDisable();
}

void SeatedMatchingView::SetMatchingTimeout(double timeout)
{
    countdown.SetMatchingTimeout(timeout);
    // Drawn at once rather than at the next update; a timeout of 44.2 shows 45, because the
    // countdown rounds up.
    SetTimerText(countdown.SecondsShown());
    ShowMessageOf(Names().matchingKey);
}

void SeatedMatchingView::SetGameStartTimeout(double timeout)
{
    countdown.SetGameStartTimeout(timeout);
    SetTimerText(countdown.SecondsShown());
    ShowMessageOf(Names().startingKey);
}

void SeatedMatchingView::StopMatching()
{
    // With the countdown idle, UpdateInternal returns early, so nothing redraws the time until a
    // new timeout is set.
    countdown.StopMatching();
    SetMatchingMessage(false, {});
}

void SeatedMatchingView::ShowBackButton(bool isShow)
{
    backButton->setVisible(isShow);
}

void SeatedMatchingView::ShowPlayersMatching(bool isShow)
{
    matchingPlayersObject->setVisible(isShow);
}

void SeatedMatchingView::SetMatchingMessage(bool isActive, const QString& message)
{
    matchingObject->setVisible(isActive);
    // The text arrives already translated, since ShowMessageOf looks its key up first; a raw key
    // must go through that method.
    localizationService->LocalizeText(matchingText, message, false);
}

void SeatedMatchingView::ShowMessageOf(const QString& key)
{
    SetMatchingMessage(true, localizationService->GetText(key));
}

void SeatedMatchingView::UpdateInternal(double seconds)
{
    // An idle countdown leaves the time and the message as they were last drawn, so the closing
    // message stays up.
    if (!countdown.IsCounting())
        return;
    const bool isOver = countdown.Update(seconds);
    // The time is drawn before the end is handled, so the final update also reaches the screen.
    SetTimerText(countdown.SecondsShown());
    if (!isOver)
        return;
    // The kind of countdown is still known after its end, as running out does not reset it.
    if (countdown.IsStartGame()) {
        // The message is hidden before the hook runs, so that a game may show one of its own from
        // there.
        SetMatchingMessage(false, {});
        OnGameStartCountdownEnded();
    } else {
        ShowMessageOf(Names().matchingOverKey);
    }
}

void SeatedMatchingView::SetTimerText(int seconds)
{
    const MatchingTimerText shown = MatchingTimerTextOf(seconds);
    timerText->SetPlainText(shown.text);
    localizedTextObject->setVisible(shown.showsCaption);
    // The template's caption is the plural; a count of one borrows the shared singular.
    if (auto* caption = qobject_cast<Label*>(localizedTextObject.Get())) {
        // The caption's key is remembered before it is first replaced. Read any later, it could be
        // the singular one, and a count of 5 after a count of 1 would keep the singular.
        if (captionKey.isEmpty())
            captionKey = caption->Key();
        caption->SetKey(shown.isOneSecond ? SecondKey : captionKey);
    }
}

void SeatedMatchingView::OnBackButtonClick()
{
    MVK_ConfirmationPopupVo dialog = LeaveQuestion(Names().confirmationPopup);
    dialog.OnYesButtonClicked = Guard(&SeatedMatchingView::LeaveWaitingTable);
    // The popup is remembered so that a matching timeout can take the open question away.
    dialog.OnCreated = Guard([this](MVK_PanelView* popup) { quitConfirmationPopup = popup; });
    panelSignals->OpenPanel.Dispatch(std::make_shared<MVK_ConfirmationPopupVo>(dialog));
}

void SeatedMatchingView::LeaveWaitingTable()
{
    connection.Send(Events::LeaveWaitingTable, TableTypeRequest(TableTypeId()));
}

void SeatedMatchingView::OnLeaveWaitingTable(const MVK_SocketVo& event)
{
    const auto answer = ReadEvent<LeaveWaitingAnswer>(event);
    // An unreadable or refused answer changes nothing, and the player goes on waiting.
    if (!answer || !answer->status)
        return;
    // The player's id from before the renumbering decides who left: with PL2 as the leaver, a
    // client whose old id was PL2 opens the lobby, and one whose old id was PL3 lets the game
    // update its seats.
    if (answer->leftPlayerId == answer->oldMyPlayerId)
        OpenLobbyScreen();
    else
        OnOtherPlayerLeft(event);
}

void SeatedMatchingView::OnMatchingTimeout()
{
    // The question about quitting goes first, so that it does not stay open beside the retry
    // dialog.
    CloseQuitConfirmationPopup();
    MVK_ConfirmationPopupVo dialog = Confirmation("Common_005", "Confirmation_064", Names().confirmationPopup);
    dialog.YesButtonText = "Common_014";
    dialog.NoButtonText = "Common_015";
    dialog.OnYesButtonClicked = Guard(&SeatedMatchingView::OnRetryButtonClicked);
    dialog.OnNoButtonClicked = Guard(&SeatedMatchingView::OpenLobbyScreen);
    panelSignals->OpenPanel.Dispatch(std::make_shared<MVK_ConfirmationPopupVo>(dialog));
}

void SeatedMatchingView::OnRetryButtonClicked()
{
    // Only the request goes out here; the countdown and message stay as they are until a new
    // timeout is set.
    connection.Send(Events::JoinTable, TableTypeRequest(TableTypeId()));
}

void SeatedMatchingView::OpenLobbyScreen()
{
    panelSignals->OpenPanel.Dispatch(std::make_shared<MVK_ScreenVo>(Names().lobbyScreen));
}

void SeatedMatchingView::CloseQuitConfirmationPopup()
{
    // The QPointer turns null by itself when the popup has been destroyed elsewhere, so an already
    // closed question is not destroyed twice.
    if (quitConfirmationPopup)
        Destroy(quitConfirmationPopup);
    quitConfirmationPopup.clear();
}

} // namespace ostrel::games
