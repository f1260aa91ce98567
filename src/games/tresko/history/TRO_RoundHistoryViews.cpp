/*
 * Fills the popup that lists a table's past rounds. The mediator sends each request out on
 * GetRoundHistory, and the command hands the response back on SetRoundHistory, so neither knows
 * the other. A round's cell gives each player a row, and each row shows its hand and the common
 * card.
 */
#include "games/tresko/history/TRO_RoundHistoryViews.h"

#include "core/logging/MVK_Debug.h"
#include "core/services/MVK_ILocalizationService.h"
#include "games/tresko/match/TRO_Constants.h"
#include "games/tresko/match/TRO_GameSignals.h"

namespace ostrel::tresko {

void TRO_RoundHistoryPlayerView::Initialise(const TRO_RoundHistoryPlayerInfoVo& player, const QString& tableCard,
                                            bool isMe)
{
    // All the slots are cleared first, since the loop below touches only as many as the hand has
    // cards; a shorter hand would otherwise leave the last player's cards showing.
    for (const Ref<TRO_CardView>& card : playerCards)
        card->HideCard();
    commonCard->HideCard();

    // The popup opens with no game loaded, so its own texts are the built-in ones.
    const TRO_RoundHistoryRowTexts texts =
        RoundHistoryRowTexts(player, isMe, localizationService->GetText(games::RoundHistoryYouKey));
    lastStateText->SetText(texts.lastState);
    amountText->SetText(texts.amount);
    winLossAmountText->SetText(texts.winLossAmount);
    betAmountText->SetText(texts.betAmount);
    winAmountText->SetText(texts.winAmount);
    categoryText->SetPlainText(texts.category);
    winTagObject->setVisible(texts.isWinner);
    // The new value is stored before the signal goes out, so a binding that reads it again sees
    // the new one, and an unchanged value sends nothing.
    if (std::exchange(winner, texts.isWinner) != texts.isWinner)
        Q_EMIT winnerChanged();
    nameText->SetPlainText(texts.name);
    // Measured after the name is set, as the preferred width depends on the text.
    nameTextRect->setWidth(nameText->PreferredWidth());

    const QStringList best = player.playerCardsInfo ? player.playerCardsInfo->cards : QStringList();
    const QStringList hand = player.handCards.value_or(QStringList());
    for (qsizetype i = 0; i < hand.size(); ++i) {
        if (i >= playerCards.size()) {
            MVK_Debug::LogWarningFormat("<TRO_RoundHistoryPlayerView/Initialise> No slot for '{0}'", hand[i]);
            break;
        }
        SetCard(*playerCards[i], hand[i], best);
    }
    SetCard(*commonCard, tableCard, best);
}

void TRO_RoundHistoryPlayerView::SetCard(TRO_CardView& cardView, const QString& card, const QStringList& playerCards)
{
    // An empty winner, forced, takes off a border left from an earlier round; unforced, a shown
    // border would stay.
    cardView.SetWinner({}, true);
    if (card.isEmpty()) {
        cardView.SetColor(true);
        return;
    }
    cardView.SetCard(card);
    cardView.SetVisibility(true);
    if (playerCards.contains(card))
        cardView.SetWinner(card, true);
}

void TRO_RoundHistoryCellView::Initialize(const TRO_RoundHistoryCellVo& round, const QString& myUsername)
{
    for (const Ref<TRO_RoundHistoryPlayerView>& row : playerViews)
        row->setVisible(false);
    roundNumberText->SetText(RoundNumberText(localizationService->GetText(games::RoundHistoryRoundKey), round.roundNo));
    roundDateTimeText->SetText(RoundTime(round.createdAt));
    // When the players don't fit, the round keeps its number and time and all its rows stay
    // hidden.
    if (!FitsRows(round.userInfo.size(), "TRO_RoundHistoryCellView"))
        return;
    qsizetype index = 0;
    for (const std::optional<TRO_RoundHistoryPlayerInfoVo>& player : round.userInfo) {
        // A missing player takes no row, as the index moves only past this test: for A, none, B
        // the rows 0 and 1 show A and B.
        if (!player || index >= playerViews.size())
            continue;
        TRO_RoundHistoryPlayerView& row = *playerViews[index++];
        row.Initialise(*player, round.tableCard, player->IsMe(myUsername));
        row.setVisible(true);
    }
}

void TRO_RoundHistoryPopupMediator::OnRegister()
{
    // Listening starts before the base registers, so a page requested from there would already
    // have its listener.
    Listen(gameSignals->SetRoundHistory, &TRO_RoundHistoryPopupMediator::SetData);
    RoundHistoryPopupMediator::OnRegister();
}

void TRO_RoundHistoryPopupMediator::DispatchRoundHistoryRequest(const games::RoundHistoryRequestVo& request,
                                                                const QString& tableId)
{
    gameSignals->GetRoundHistory.Dispatch(request, tableId);
}

QString TRO_GetRoundHistoryCommand::Endpoint() const
{
    return TRO_BackendConstants::TRO_RequestEndpoints::ROUND_HISTORY;
}

QString TRO_GetRoundHistoryCommand::PopupName() const
{
    return TRO_PanelConstants::TRO_PopupNames::ROUND_HISTORY_POPUP;
}

void TRO_GetRoundHistoryCommand::Deliver(const MVK_BackendResponseVo& response)
{
    gameSignals->SetRoundHistory.Dispatch(response);
}

} // namespace ostrel::tresko
