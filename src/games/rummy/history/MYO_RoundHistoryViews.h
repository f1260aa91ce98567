#pragma once

#include "core/views/MVK_EventView.h"
#include "games/common/cards/CardFace.h"
#include "games/common/history/RoundHistoryViews.h"
#include "games/rummy/history/MYO_HistoryRecords.h"
#include "games/rummy/look/MYO_GameplayAssets.h"
#include "ui/text/Label.h"

namespace ostrel::rummy {

/// One card of a hand in the round history, drawn from its two parts of text.
class MYO_RoundHistoryCardView : public MVK_EventView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(games::CardFace, cardImage)
    /// The faces' pictures.
    SCENE_OPTIONAL(ostrel::rummy::MYO_GameplayAssets, gameplayAssets)

public:
    using MVK_EventView::MVK_EventView;

    /// `value` "2" to "14", "0" for a joker; `cardType` the suit, anything else a printed joker.
    void SetCard(const QString& value, const QString& cardType);
};

/// One player of a round: the name, what they won or lost, their points and state, and the hand as declared.
class MYO_RoundHistoryPlayerView : public MVK_EventView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, nameText)
    SCENE_REF(Label, winLossAmountText)
    SCENE_REF(Label, outcomeText)
    SCENE_REF(Label, scoreText)
    SCENE_REF(Label, statusText)
    SCENE_REF(QQuickItem, winTagObject)
    SCENE_LIST(MYO_RoundHistoryCardView, playerCards)
    SCENE_REF(MYO_RoundHistoryCardView, wildCard)
    /// For the frame: gold for the winner.
    Q_PROPERTY(bool winner READ IsWinner NOTIFY winnerChanged)

public:
    using MVK_EventView::MVK_EventView;

    bool IsWinner() const { return winner; }
    void Initialise(const MYO_RoundHistoryPlayerInfoVo& player, const QString& wildCardString, bool isWinner,
                    bool isMe);

Q_SIGNALS:
    void winnerChanged();

private:
    bool winner = false;
};

/// One round: its id and time over a row for each of its players.
class MYO_RoundHistoryCellView : public games::RoundHistoryCellView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, roundIdText)
    SCENE_REF(Label, roundTimeText)
    SCENE_LIST(MYO_RoundHistoryPlayerView, players)

public:
    static constexpr double PlayerHeight = 340;

    using games::RoundHistoryCellView::RoundHistoryCellView;

    void Initialize(const MYO_RoundHistoryCellVo& round, const QString& myUsername);
};

/// The rounds of one table, opened from its row of the game history.
class MYO_RoundHistoryPopupView : public games::RoundHistoryPopupView {
    Q_OBJECT
    QML_ELEMENT

public:
    using games::RoundHistoryPopupView::RoundHistoryPopupView;
};

class MYO_GameSignals;

/// Asks for the table's rounds a page at a time as the list is scrolled.
class MYO_RoundHistoryPopupMediator
    : public games::RoundHistoryPopupMediator<MYO_RoundHistoryResponseVo, MYO_RoundHistoryCellView> {
protected:
    void OnRegister() override;
    double PlayerHeight() const override { return MYO_RoundHistoryCellView::PlayerHeight; }
    void DispatchRoundHistoryRequest(const games::RoundHistoryRequestVo& request, const QString& tableId) override;

private:
    Inject<MYO_GameSignals> gameSignals{this};
};

} // namespace ostrel::rummy
