/*
 * Shows the result of a Rummy round, one row a player, and counts down to the next round. The
 * mediator reads the table, status and result from the shared game model, fills the popup's header
 * and passes each player to a cell, which lays out that player's cards. Result signals only set a
 * flag, and the next update or the start does the refresh, so several signals in a frame cost one.
 * While others still declare, rows show placeholders and there is no back button; once the round
 * has ended, the countdown runs and finally acts like a click on close.
 */
#include "games/rummy/results/MYO_ResultPopupView.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/model/MVK_IAppModel.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/services/MVK_IAnalyticsService.h"
#include "core/services/MVK_IAudioService.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/signals/MVK_AppSignals.h"
#include "core/socket/MVK_SocketSignals.h"
#include "core/socket/ReadEvent.h"
#include "core/socket/SessionRecords.h"
#include "games/common/overlays/Overlays.h"
#include "games/rummy/model/MYO_GameSignals.h"
#include "games/rummy/model/MYO_IGameModel.h"
#include "games/rummy/protocol/MYO_SocketConstants.h"
#include "games/rummy/seats/MYO_TableModel.h"
#include "platform/scene/Stage.h"
#include "platform/text/Format.h"

#include <QQmlComponent>

namespace ostrel::rummy {

using namespace MYO_GameplayConstants;

namespace {

/// The last seconds before the next round, in which leaving is refused.
constexpr int LeaveBuffer = 2;
// Shown in place of a score that the server left empty.
const QString EmptyScore = "80";
const QString Pending = "..";

} // namespace

MYO_CardView* MYO_ResultCellView::MakeCard()
{
    // A spare view is used first, when a source is set and still has one; the template is
    // instantiated only otherwise.
    MYO_CardView* card = spareCards ? spareCards(Container) : nullptr;
    if (!card)
        card = qobject_cast<MYO_CardView*>(Stage::Get().Instantiate(cardTemplate, Container));
    if (!card)
        return nullptr;
    // Scaling from the top left keeps the card's corner at the position that Place sets; from the
    // centre, the scaled card would be shifted inwards.
    card->setTransformOrigin(QQuickItem::TopLeft);
    card->setScale(CARDSCALE);
    cards.append(card);
    return card;
}

// Fills the row for one of two phases. In a final result, the winner gets the mark and the amount,
// and the others get a text and a negative amount. Before that, amount and outcome are pending,
// and the score appears only for a player who has finished. For example, a player who dropped with
// an empty score shows 80 while the amount is still "..".
void MYO_ResultCellView::Initialize(const MYO_PlayerVo& player, const QString& playerName, bool drop,
                                    const QString& gameStatus, bool isMyPlayer, const QString& wildCard,
                                    bool resultDeclared, MVK_ILocalizationService& texts)
{
    MVK_ILocalizationService* localizationService = &texts;
    nameText->SetPlainText(isMyPlayer ? localizationService->GetText("MYO_RoundHistory_001") : playerName);
    ShowWinner(false);
    resultText->SetPlainText({});
    // A dropped player has nothing left to declare, so the row does not wait for one; a declared
    // result ends the waiting for all rows.
    const bool declared = drop || resultDeclared || player.HasDeclared();
    const QString score = player.score.isEmpty() ? EmptyScore : player.score;
    if (gameStatus == MYO_GameStatus::ROUND_ENDED) {
        if (player.IsWinner()) {
            ShowWinner(true);
            wonAmountText->SetPlainText(localizationService->LocalizeNumber(ToCurrency(player.amount)));
        } else {
            resultText->SetKey(drop ? "MYO_Gameplay_007" : "MYO_GameResult_010");
            // The amount comes unsigned, so the minus is put on here.
            wonAmountText->SetPlainText("-" + localizationService->LocalizeNumber(ToCurrency(player.amount)));
        }
        scoreText->SetPlainText(localizationService->LocalizeNumber(score));
    } else {
        scoreText->SetPlainText(declared ? localizationService->LocalizeNumber(score) : Pending);
        wonAmountText->SetPlainText(Pending);
        resultText->SetPlainText(Pending);
    }
    cardDeclaringObject->setVisible(!declared);
    Container->setVisible(declared);
    if (declared)
        SetupCards(wildCard, drop, player.cardGroups);
}

void MYO_ResultCellView::ShowWinner(bool isWinner)
{
    SetWinner(isWinner);
    if (lookFrame)
        lookFrame->SetWinner(isWinner);
}

void MYO_ResultCellView::Place(MYO_CardView* card, const Placed& place)
{
    card->setVisible(true);
    card->Initialise(place.record);
    card->SetVisibility(place.faceUp, 0);
    card->setPosition({place.x, 0});
}

// Works out the record, side and position of the row's cards first, then puts them on views, old
// ones before new. With groups of three and four cards, the first group stands at 0, 1 and 2 times
// CARDSPACING, and the second begins at 3 * CARDSPACING + GROUPSPACING.
void MYO_ResultCellView::SetupCards(const QString& wildCard, bool drop, const QList<CardsGroupVo>& cardGroups)
{
    placed.clear();
    double x = 0;
    if (drop) {
        // A dropped hand shows 13 backs without records, whatever groups came with the player.
        for (int index = 0; index < 13; ++index, x += CARDSPACING)
            placed.append({.record = MYO_Card(), .faceUp = false, .x = x});
    } else {
        const std::optional<MYO_CardVo> wild =
            wildCard.isEmpty() ? std::nullopt : MYO_GameExtensions::ToCardVo(wildCard);
        for (const CardsGroupVo& group : cardGroups) {
            for (const QString& text : group.cards) {
                const std::optional<MYO_CardVo> parsed = MYO_GameExtensions::ToCardVo(text);
                // An unreadable card takes no place, so the next one closes the gap.
                if (!parsed)
                    continue;
                auto record = std::make_shared<MYO_CardVo>(*parsed);
                // Only the value is compared, so the suit plays no part.
                record->isWildCard = wild && parsed->value == wild->value;
                placed.append({.record = record, .faceUp = true, .x = x});
                x += CARDSPACING;
            }
            x += GROUPSPACING;
        }
    }
    // Each refresh of the result shows the row's cards again on the views of the last one.
    cards.removeIf([](const Ref<MYO_CardView>& card) { return !card; });
    // Surplus views are hidden and kept for a later refresh: with 14 views and 13 cards, the last
    // one is hidden.
    for (qsizetype index = 0; index < cards.size(); ++index) {
        if (index < placed.size())
            Place(cards[index], placed[index]);
        else
            cards[index]->setVisible(false);
    }
    // A routine left from the previous refresh would go on adding views beside the new one, so it
    // ends before the new one starts.
    building.Stop();
    if (cards.size() >= placed.size())
        return;
    // The views still missing come one a frame from the next, while the popup scales in: a row's dozen at once would
    // hold up the frame that shows the result.
    building = StartRoutine([this]() -> Routine {
        // The frame of an event steps after it, which ends a wait for the next frame: that one is let pass.
        co_await NextFrame();
        // MakeCard appends to `cards`, which moves the loop on. With 10 views and 13 cards, it
        // runs three times and fills places 10 to 12.
        while (cards.size() < placed.size()) {
            co_await NextFrame();
            MYO_CardView* card = MakeCard();
            // Without a new view the count would never grow, and the loop would try again every
            // frame.
            if (!card)
                co_return;
            Place(card, placed[cards.size() - 1]);
        }
    });
}

// Lists the visible cards in row order, with "back" for one that is face down or has no record.
// Views that are still to be built are not in it.
QStringList MYO_ResultCellView::ShownCards() const
{
    QStringList shown;
    for (const Ref<MYO_CardView>& card : cards)
        if (card && card->isVisible())
            shown.append(card->Vo && card->IsCardVisible() ? card->Vo->ToString() : QStringLiteral("back"));
    return shown;
}

void MYO_ResultPopupView::OnEnable()
{
    ResultPopupView::OnEnable();
    // The mediator counts down to the next round every frame.
    SetUpdating(true);
    ListenToClick(closeButton->Clicked, CloseClickAction);
    ListenToClick(backButton->Clicked, BackClickAction);
}

void MYO_ResultPopupView::OnDisable()
{
    ResultPopupView::OnDisable();
    StopListening(closeButton->Clicked);
    StopListening(backButton->Clicked);
}

void MYO_ResultPopupView::SetTableInfo(const QString& tableId, const QString& roundId, const QString& pointValue)
{
    TableId_text->SetPlainText(tableId);
    RoundId_text->SetPlainText(roundId);
    PointValue_text->SetPlainText(localizationService->GetText("MYO_Gameplay_001")
                                  + localizationService->GetText("Symbol_011") + " "
                                  + localizationService->LocalizeNumber(pointValue));
}

void MYO_ResultPopupView::SetActiveBackButton(bool active)
{
    // Showing or hiding the button also unlocks it, which undoes a lock set by a leave request or
    // by the countdown.
    BackButtonInteractable(true);
    backButton->setVisible(active);
}

void MYO_ResultPopupView::BackButtonInteractable(bool interactable)
{
    backButton->SetInteractable(interactable);
    backButton->SetBusy(!interactable);
}

void MYO_ResultPopupView::ShowWaitingDeclareInfo_text()
{
    // The waiting text and the countdown text exclude each other, so whichever is shown hides the
    // other.
    NextRoundInfo_text->setVisible(false);
    WaitingDeclareInfo_text->setVisible(true);
}

void MYO_ResultPopupView::SetNextRoundTimer_text(int seconds)
{
    // The unit has a key of its own for exactly one second; 0 takes the plural.
    NextRoundInfo_text->SetPlainText(
        Format("{0} {1} {2}", localizationService->GetText("MYO_Gameplay_014"),
               localizationService->LocalizeNumber(QString::number(seconds)),
               localizationService->GetText(seconds == 1 ? games::SecondKey : "MYO_Gameplay_016")));
    WaitingDeclareInfo_text->setVisible(false);
    NextRoundInfo_text->setVisible(true);
}

void MYO_ResultPopupMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    isViewalreadyRefresh = false;
    // Has to come before the first refresh, which may play the outcome's sound; stopping the
    // effects later could cut that off.
    audioService->StopSFX();
    Listen(view->CloseClickAction, &MYO_ResultPopupMediator::OnCloseClickEvent);
    Listen(view->BackClickAction, &MYO_ResultPopupMediator::OnLeaveTableClicked);
    // A "finishRes" and the "roundEnded" after it come in one burst: the second refresh would redo the first.
    Listen(gameSignals->RefreshResultView, [this] { isRefreshDue = true; });
    Listen(appSignals->UpdateInternal, &MYO_ResultPopupMediator::UpdateInternal);
    connection.ListenOwn(socketSignals->Exception, this, &MYO_ResultPopupMediator::OnSocketException);
}

void MYO_ResultPopupMediator::OnStart()
{
    MVK_EventMediator::OnStart();
    // The popup fills itself on opening, since the signal for this result may have gone out before
    // the mediator was listening.
    if (!isViewalreadyRefresh || isRefreshDue)
        RefreshView();
}

void MYO_ResultPopupMediator::OnUpdate(double deltaTime)
{
    // Refreshing first lets the countdown advance from the new result's deadline rather than the
    // old one.
    if (isRefreshDue)
        RefreshView();
    UpdateInternal(deltaTime);
}

int MYO_ResultPopupMediator::PlayersAtTable() const
{
    return gameModel->CurrentTable ? int(gameModel->CurrentTable->players.size()) : 0;
}

void MYO_ResultPopupMediator::RefreshView()
{
    // Cleared before the checks below, so a refresh without a table or result is not repeated
    // every frame; it waits for the next signal.
    isRefreshDue = false;
    const std::optional<MYO_TableVo>& table = gameModel->CurrentTable;
    const std::optional<MYO_GameResultResponseVo>& result = gameModel->ResultVo;
    if (!table || !result)
        return;
    view->SetTableInfo(table->tableId, table->roundId, ToCurrency(table->tableType.pointValue));
    const QString& status = gameModel->GameStatus;
    if (status == MYO_GameStatus::DECLARE_CARDS) {
        view->SetActiveBackButton(false);
        view->ShowWaitingDeclareInfo_text();
    } else if (status == MYO_GameStatus::ROUND_ENDED) {
        view->SetActiveBackButton(true);
        // An empty timeout counts as 0, which is not below zero, so such a result stays open; only
        // a deadline already past closes the popup.
        const double seconds = result->timeout.isEmpty() ? 0 : appModel->ServerTime.GetTimeSpan(result->timeout);
        // A result whose next round has begun already is stale.
        if (seconds < 0) {
            // Stopped before closing, so that the old countdown cannot run out afterwards and
            // close the game or panel again.
            nextRound.Stop();
            ClosePanel();
            return;
        }
        if (nextRound.Start(seconds, LeaveBuffer))
            view->SetNextRoundTimer_text(nextRound.ShownSeconds());
    }
    if (MYO_CardView* wild = view->GetWildCardView()) {
        if (gameModel->WildCard) {
            // The flag is set on a copy, which leaves the model's own wild card as it was.
            auto record = std::make_shared<MYO_CardVo>(*gameModel->WildCard);
            record->isWildCard = true;
            wild->Initialise(record);
            wild->SetVisibility(true, 0);
            wild->SetWildCard(true);
            wild->setVisible(true);
        } else {
            wild->setVisible(false);
        }
    }
    RefreshCells(*result);
    isViewalreadyRefresh = true;
}

void MYO_ResultPopupMediator::RefreshCells(const MYO_GameResultResponseVo& result)
{
    view->HideResultCells();
    const std::optional<MYO_TableVo>& table = gameModel->CurrentTable;
    const QString ownName = table && table->myPlayer ? table->myPlayer->playerInfo.username : QString();
    const QString wildCard = gameModel->WildCard ? gameModel->WildCard->ToString() : QString();
    qsizetype row = 0;
    for (const MYO_PlayerVo& player : result.players) {
        // Waiting players had no part in the round. They do not use up a row, so for active,
        // waiting and dropped players the cells are 0 and 1, with no gap.
        if (player.status == MYO_PlayerState::WAIT)
            continue;
        auto* cell = view->GetResultCellAs<MYO_ResultCellView>(row++);
        if (!cell)
            continue;
        cell->setVisible(true);
        cell->TakeCardsFrom(tableModel->TakeSpareCard);
        // The own row is found by username; an empty own name matches nobody, so then no row is
        // marked as the player's.
        const bool mine = !ownName.isEmpty() && player.playerInfo.username == ownName;
        // Once a round, however often the result is refreshed or the table rebuilt.
        if (mine && gameModel->ResultDeclared && table && gameModel->Outcome.Claim(table->tableId + table->roundId)) {
            // Claim is the last operand of the condition, so neither another player's row nor an
            // undeclared result uses up the round's one claim.
            view->PlayOutcome(player.IsWinner());
            analyticsService->LogEvent("game_played", {});
            analyticsService->LogEvent("rummy_played", {});
        }
        cell->Initialize(player, player.playerInfo.GetName(), player.Drop(), result.gameStatus, mine, wildCard,
                         gameModel->ResultDeclared, *localizationService);
    }
}

// Takes elapsed time both from OnUpdate and from the app's UpdateInternal signal, and moves the
// one countdown on by it.
void MYO_ResultPopupMediator::UpdateInternal(double seconds)
{
    if (!nextRound.IsRunning())
        return;
    const games::NextRoundCountdown::Step step = nextRound.Advance(seconds);
    if (step.leaveClosed)
        view->BackButtonInteractable(false);
    if (step.ended) {
        // The end of the countdown is treated as a click on close. The return keeps the timer text
        // from being written after that.
        OnCloseClickEvent();
        return;
    }
    view->SetNextRoundTimer_text(nextRound.ShownSeconds());
}

// With others at the table, only the panel closes and the player stays for the next round. Alone,
// or without a table, closing means leaving the game, except that during maintenance CloseGame is
// not sent from here.
void MYO_ResultPopupMediator::OnCloseClickEvent()
{
    if (PlayersAtTable() > 1) {
        ClosePanel();
        return;
    }
    gameModel->IsPlayerLeftVoluntarily = true;
    if (!gameModel->UnderMaintenance)
        gameSignals->CloseGame.Dispatch();
}

void MYO_ResultPopupMediator::OnLeaveTableClicked()
{
    gameModel->IsPlayerLeftVoluntarily = true;
    // Alone at the table, the game closes at once; with others, the server is asked to take the
    // player out first.
    if (PlayersAtTable() < 2)
        gameSignals->CloseGame.Dispatch();
    else
        connection.Send(MYO_SocketConstants::MYO_RequestEndpoints::LEAVE_TABLE, MVK_SocketVo());
    // Locks the button against a second request while the first is under way; OnSocketException
    // may open it again.
    view->BackButtonInteractable(false);
}

// Reopens the back button when a leave request failed as not found, so the player can try again.
// This needs more than LeaveBuffer seconds on the countdown: with 5 left the button opens, with
// 1.5 it stays locked. Other exceptions change nothing here.
void MYO_ResultPopupMediator::OnSocketException(const MVK_SocketVo& event)
{
    const auto exception = ReadEvent<MVK_SocketExceptionResponseVo>(event);
    if (exception && exception->message.contains("Not Found Exception", Qt::CaseInsensitive)
        && exception->cause == MYO_SocketConstants::MYO_RequestEndpoints::LEAVE_TABLE
        && nextRound.Remaining() > LeaveBuffer)
        view->BackButtonInteractable(true);
}

} // namespace ostrel::rummy
