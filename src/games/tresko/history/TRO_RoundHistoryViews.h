#pragma once

#include "core/views/MVK_EventView.h"
#include "games/common/history/RoundHistoryViews.h"
#include "games/tresko/cards/TRO_CardView.h"
#include "games/tresko/history/TRO_HistoryRecords.h"
#include "ui/text/Label.h"

namespace ostrel::tresko {

class TRO_GameSignals;

/// One player of a past round: his stack, last state, amounts and hand, the dealt cards and the common card, with
/// the cards of his best hand bordered.
class TRO_RoundHistoryPlayerView : public MVK_EventView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Label, nameText)
    SCENE_REF(ostrel::Label, lastStateText)
    SCENE_REF(ostrel::Label, amountText)
    SCENE_REF(ostrel::Label, winLossAmountText)
    SCENE_REF(ostrel::Label, betAmountText)
    SCENE_REF(ostrel::Label, winAmountText)
    SCENE_REF(ostrel::Label, categoryText)
    SCENE_REF(QQuickItem, winTagObject)
    SCENE_REF(QQuickItem, nameTextRect)
    SCENE_LIST(TRO_CardView, playerCards)
    SCENE_REF(TRO_CardView, commonCard)
    /// For the frame: gold for a winner.
    Q_PROPERTY(bool winner READ IsWinner NOTIFY winnerChanged)

public:
    using MVK_EventView::MVK_EventView;

    bool IsWinner() const { return winner; }
    void Initialise(const TRO_RoundHistoryPlayerInfoVo& player, const QString& tableCard, bool isMe);
    /// Face up with its text, bordered when it is one of `playerCards`; a missing card stays face down.
    void SetCard(TRO_CardView& cardView, const QString& card, const QStringList& playerCards);

Q_SIGNALS:
    void winnerChanged();

private:
    Inject<MVK_ILocalizationService> localizationService{this};
    bool winner = false;
};

/// One round: its number and time over a row for each of its players.
class TRO_RoundHistoryCellView : public games::RoundHistoryCellView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Label, roundNumberText)
    SCENE_REF(ostrel::Label, roundDateTimeText)
    SCENE_LIST(TRO_RoundHistoryPlayerView, playerViews)

public:
    static constexpr double PlayerHeight = 400;

    using games::RoundHistoryCellView::RoundHistoryCellView;

    void Initialize(const TRO_RoundHistoryCellVo& round, const QString& myUsername);
};

/// The rounds of one table, opened from its row of the game history.
class TRO_RoundHistoryPopupView : public games::RoundHistoryPopupView {
    Q_OBJECT
    QML_ELEMENT

public:
    using games::RoundHistoryPopupView::RoundHistoryPopupView;
};

/// Asks for the table's rounds a page at a time as the list is scrolled.
class TRO_RoundHistoryPopupMediator
    : public games::RoundHistoryPopupMediator<TRO_RoundHistoryResponseVo, TRO_RoundHistoryCellView> {
protected:
    void OnRegister() override;
    double PlayerHeight() const override { return TRO_RoundHistoryCellView::PlayerHeight; }
    void DispatchRoundHistoryRequest(const games::RoundHistoryRequestVo& request, const QString& tableId) override;

private:
    Inject<TRO_GameSignals> gameSignals{this};
};

/// Asks for a page of a table's rounds, and lets go when the popup closes.
class TRO_GetRoundHistoryCommand : public games::GetRoundHistoryCommand {
protected:
    QString Endpoint() const override;
    QString PopupName() const override;
    void Deliver(const MVK_BackendResponseVo& response) override;

private:
    Inject<TRO_GameSignals> gameSignals{this};
};

} // namespace ostrel::tresko
