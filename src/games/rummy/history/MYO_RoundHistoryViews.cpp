/*
 * Draws the rounds of a table: a cell fills one row per player, and a row fills its card slots
 * from the hand's text. Rows and slots come from the scene in fixed numbers, so each pass first
 * hides them all and then shows those it fills. The mediator passes page requests out as a signal
 * and receives the answers through another.
 */
#include "games/rummy/history/MYO_RoundHistoryViews.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/logging/MVK_Debug.h"
#include "core/services/MVK_ILocalizationService.h"
#include "games/rummy/model/MYO_GameSignals.h"
#include "platform/text/Format.h"
#include "platform/text/Markup.h"
#include "ui/theme/Theme.h"

namespace ostrel::rummy {

namespace {

QString Label(const QString& value)
{
    // "12" reads "Q", while a value not listed, such as "7", stands for itself.
    static const QHash<QString, QString> faces{{"14", "A"}, {"11", "J"}, {"12", "Q"}, {"13", "K"}, {"0", "J"}};
    return faces.value(value, value);
}

} // namespace

void MYO_RoundHistoryCardView::SetCard(const QString& value, const QString& cardType)
{
    static const QStringList suits{"C", "D", "H", "S"};
    // Any type but the four suit letters, an empty one included, makes a joker.
    const bool isJoker = !suits.contains(cardType);
    cardImage->Show(Label(value), cardType, isJoker);
    const MYO_CardSprite* sprite = gameplayAssets ? gameplayAssets->cardSprites->For(cardType, isJoker) : nullptr;
    // Without assets or a matching sprite the picture is set to an empty URL, which also clears
    // the one from an earlier card.
    cardImage->SetPipPicture(sprite ? sprite->normal : QUrl());
    cardImage->SetFaceUp(true);
    setVisible(true);
}

void MYO_RoundHistoryPlayerView::Initialise(const MYO_RoundHistoryPlayerInfoVo& player, const QString& wildCardString,
                                            bool isWinner, bool isMe)
{
    for (const Ref<MYO_RoundHistoryCardView>& slot : playerCards)
        slot->setVisible(false);
    nameText->SetPlainText(games::RoundHistoryPlayerName(*localizationService, player.username, isMe));
    nameText->SetColor(isMe ? Theme::Highlight : Theme::Text);

    const bool won = player.HasWon();
    const QColor colour = won ? Theme::Success : Theme::Danger;
    // The amount's sign comes from the outcome: any outcome but "won" puts a minus in front and
    // takes the danger colour. The winner's tag below follows `isWinner` instead, which the cell
    // works out from the round's winner id.
    winLossAmountText->SetPlainText((won ? "" : "-") + ToCurrency(player.winLossAmount));
    winLossAmountText->SetColor(colour);
    outcomeText->SetPlainText(player.outcome);
    outcomeText->SetColor(colour);
    scoreText->SetPlainText(player.score);
    statusText->SetPlainText(player.status);
    winTagObject->setVisible(isWinner);
    // The new value is stored before the comparison decides, so the signal goes out only on a real
    // change and its receivers read the new state.
    if (std::exchange(winner, isWinner) != isWinner)
        Q_EMIT winnerChanged();

    // Runs on across the groups: a group of three and one of four fill slots 0 to 2 and 3 to 6.
    qsizetype slot = 0;
    for (const HandCard& group : player.handCards) {
        for (const QString& card : group.cards) {
            const QStringList parts = card.split(u',');
            // The second part is the suit and the third the value: "1,H,12" becomes SetCard("12",
            // "H"), the queen of hearts. A text with fewer parts is logged and uses up no slot.
            if (parts.size() < 3) {
                MVK_Debug::LogErrorFormat("<MYO_RoundHistoryPlayerView/Initialise> Not a card: '{0}'", card);
                continue;
            }
            if (slot >= playerCards.size()) {
                MVK_Debug::LogErrorFormat("<MYO_RoundHistoryPlayerView/Initialise> No slot for '{0}'", card);
                continue;
            }
            playerCards[slot++]->SetCard(parts[2], parts[1]);
        }
    }
    const QStringList wild = wildCardString.split(u',');
    if (wild.size() >= 3)
        wildCard->SetCard(wild[2], wild[1]);
    else
        wildCard->setVisible(false);
}

void MYO_RoundHistoryCellView::Initialize(const MYO_RoundHistoryCellVo& round, const QString& myUsername)
{
    for (const Ref<MYO_RoundHistoryPlayerView>& row : players)
        row->setVisible(false);
    roundIdText->SetText(Format("{0} <color=white>{1}</color>",
                                localizationService->GetText(games::RoundHistoryRoundKey),
                                Markup::Escape(round.roundId)));
    roundTimeText->SetText(RoundTime(round.createdAt));
    // On a refusal the round's id and time are already set, and all the player rows stay hidden.
    if (!FitsRows(round.userInfo.size(), "MYO_RoundHistoryCellView"))
        return;
    qsizetype index = 0;
    for (const std::optional<MYO_RoundHistoryPlayerInfoVo>& player : round.userInfo) {
        // A missing player takes no row: a list of none, A and B puts A in row 0 and B in row 1.
        if (!player || index >= players.size())
            continue;
        MYO_RoundHistoryPlayerView& row = *players[index++];
        row.Initialise(*player, round.wildCard, player->userId == round.winner, player->IsMe(myUsername));
        row.setVisible(true);
    }
}

void MYO_RoundHistoryPopupMediator::OnRegister()
{
    // Set before the base registers, so that the listener is in place for whatever the base starts
    // there.
    Listen(gameSignals->SetRoundHistory, &MYO_RoundHistoryPopupMediator::SetData);
    RoundHistoryPopupMediator::OnRegister();
}

void MYO_RoundHistoryPopupMediator::DispatchRoundHistoryRequest(const games::RoundHistoryRequestVo& request,
                                                                const QString& tableId)
{
    gameSignals->GetRoundHistory.Dispatch(request, tableId);
}

} // namespace ostrel::rummy
