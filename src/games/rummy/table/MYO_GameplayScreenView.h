#pragma once

#include "core/panels/MVK_PanelView.h"
#include "games/common/cards/CardTableSpares.h"
#include "games/common/tablekit/frame/TableFrameView.h"
#include "games/rummy/cards/MYO_CardCells.h"
#include "games/rummy/input/MYO_GamePlayInputView.h"
#include "games/rummy/seats/MYO_PlayerSeatView.h"

namespace ostrel::rummy {

/// The Rummy table: up to six seats, the own first with its hand; the closed deck, the open pile, the wild card and
/// the finish slot; the table's id and round, the point value, the wallet, and the back and rules buttons.
class MYO_GameplayScreenView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    /// The own seat first, then the others clockwise.
    SCENE_LIST(ostrel::rummy::MYO_PlayerSeatView, playerSeatsView)
    /// A table of two: the own seat and the one across the felt.
    SCENE_LIST(ostrel::rummy::MYO_PlayerSeatView, pairSeatsView)
    SCENE_REF(ostrel::Label, roomcodeText)
    SCENE_REF(ostrel::Label, variationText)
    SCENE_REF(QQuickItem, pointVariationPanel)
    SCENE_REF(ostrel::Label, pointValueText)
    /// The loading state, the wallet and the back button.
    SCENE_REF(ostrel::games::TableFrameView, tableFrame)
    SCENE_REF(ostrel::Button, ruleButton)
    /// Shown once a deal has started.
    SCENE_REF(QQuickItem, tabledeckContainer)
    /// Where every new card and group is made, before it is placed.
    SCENE_REF(QQuickItem, closedeckContainer)
    SCENE_REF(ostrel::rummy::MYO_WildCardCell, wildCardCell)
    SCENE_REF(ostrel::rummy::MYO_OpenDeckCardCell, openDeckCardCell)
    SCENE_REF(ostrel::rummy::MYO_CloseDeckCardCell, closeDeckCardCell)
    SCENE_REF(ostrel::rummy::MYO_FinishCardCell, finishDeckCardCell)
    SCENE_REF(ostrel::rummy::MYO_GamePlayInputView, gamePlayInputView)

public:
    /// True while no table has come: the game is to close at once.
    Signal<bool> BackButtonClicked;
    Signal<> RuleButtonClicked;

    using MVK_PanelView::MVK_PanelView;

    /// The seats that the table is arranged on.
    const QList<Ref<MYO_PlayerSeatView>>& PlayerSeats() const { return *seatsInUse; }
    /// A table of two uses the pair, any other every seat.
    void UseSeatsFor(int maxPlayers)
    {
        seatsInUse = maxPlayers == 2 && !pairSeatsView.isEmpty() ? &pairSeatsView : &playerSeatsView;
    }
    MYO_WildCardCell* WildCardCell() const { return wildCardCell; }
    MYO_OpenDeckCardCell* OpenDeckCardCell() const { return openDeckCardCell; }
    MYO_CloseDeckCardCell* CloseDeckCardCell() const { return closeDeckCardCell; }
    MYO_FinishCardCell* FinishDeckCardCell() const { return finishDeckCardCell; }
    MYO_GamePlayInputView* GamePlayInputView() const { return gamePlayInputView; }

    void BackButtonInteractable(bool interactable, bool showLoading)
    {
        tableFrame->BackButtonInteractable(interactable, showLoading);
    }
    games::TableFrameView& TableFrame() const { return *tableFrame; }
    void ResetView();
    void NewGame();
    void SetFetchingProfile() { tableFrame->SetFetchingProfile(); }
    void DisableCardCells();
    void SetTableDeckActive(bool active) { tabledeckContainer->setVisible(active); }
    /// Spares kept between deals: a new group, and the draws and throws of the own turn and the next, which follow
    /// each other closer than the spares are built again.
    static constexpr int TurnSpareCards = 4;
    static constexpr int TurnSpareGroups = 1;

    /// Spares kept from the deal to the result for its rows, so many a player: a row that built its cards as it shows
    /// would spend a frame or two on each.
    static constexpr int ResultSpareCards = 13;

    /// A card view not yet used: a spare one when there is one.
    MYO_CardView* InstantiateCard();
    /// A card view kept for the result moved under `parent`, or none when none is spare.
    MYO_CardView* TakeSpareCard(QQuickItem* parent);
    /// Keeps a card view that the table shows no more for the next `InstantiateCard`.
    void GiveBackCard(games::CardView* card);
    /// A hand's cell put at the end of a group's row: a spare one when there is one.
    MYO_PlayerCardCell* InstantiateHandCell(QQuickItem* row);
    /// A group that takes its cells from the spares: a spare one when there is one.
    MYO_GroupCell* InstantiateGroup();
    /// Makes card views, hand cells and groups ahead, in quiet frames, until so many of each are spare, as a deal
    /// that made them all in its first frame would halt the table for it; and after them, card views for the result.
    void PrepareSpares(int cards, int groups, int resultCards = 0);
    void PutOffSparesOn(Signal<>& work) { spares.PutOffOn(work); }
    void SetTableInfo(const QString& tableId, const QString& roundId, const QString& variation);
    void SetPointVariationInfo(const QString& pointValue);
    void SetWildCard(MYO_CardView* cardView) { wildCardCell->SetCard(cardView, true); }
    void HighlightCardCells(MYO_TurnStatus turnStatus);
    void SetWallet(const QString& balance) { tableFrame->SetWallet(balance); }
    void SetActiveLoadingView(bool active, const QString& tableText);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Gives a card back here while the screen lives, else destroys it.
    std::function<void(games::CardView*)> GiveBackHere();
    static QQmlComponent* ResultCardTemplate();
    void ReadAvatarsAhead();

    games::CardTableSpares spares;
    const QList<Ref<MYO_PlayerSeatView>>* seatsInUse = &playerSeatsView;
};

} // namespace ostrel::rummy
