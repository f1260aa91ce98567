#pragma once

#include "core/panels/MVK_PanelView.h"
#include "games/callbreak/seats/TKO_PlayerSeatView.h"
#include "games/common/cards/CardTableSpares.h"

namespace ostrel::callbreak {

/// The Callbreak table: four seats, the own first; the room code, prize and round; back and scoreboard; and the deck
/// from which every card is made.
class TKO_GamePlayScreenView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    /// The own seat first, then the others in the screen's order.
    SCENE_LIST(ostrel::callbreak::TKO_PlayerSeatView, playerSeatsView)
    SCENE_REF(ostrel::Label, roomcodeText)
    SCENE_REF(ostrel::Label, winamountText)
    SCENE_REF(QQuickItem, winamountObject)
    SCENE_REF(ostrel::Label, roundText)
    SCENE_REF(ostrel::Button, backButton)
    SCENE_REF(ostrel::Button, scoreboardBoardButton)
    SCENE_REF(QQuickItem, loadingView)
    SCENE_REF(ostrel::Label, loadingText)
    SCENE_REF(ostrel::Label, loadingTableText)
    /// Where every card is made. It stays shown, since a card flies from under it.
    SCENE_REF(QQuickItem, deckContainer)
    /// The pile that shows while cards are dealt.
    SCENE_REF(QQuickItem, deckObject)

public:
    /// "leaveTable" or "scoreboard".
    Signal<QString> OnButtonClicked;

    void SetActiveLoadingView(bool active, const QString& tableText);
    void ResetView();
    /// `winAmount` is markup.
    void SetTableInfo(const QString& tableId, const QString& winAmount, bool landscape);
    void SetRound(int currentRound, int totalRound);
    void ScoreboardButtonInteractable(bool interactable);
    void BackButtonInteractable(bool interactable);
    void SetActiveWinamountObject(bool active) { winamountObject->setVisible(active); }
    void SetDeckActive(bool active) { deckObject->setVisible(active); }
    /// Both buttons rest once the game is over.
    void ShowResult();
    /// A new card under the deck.
    TKO_CardView* InstantiateCard();
    /// Once the game is over no card is dealt: the spares, and the cards given back from now on, are let go.
    void ReleaseCards();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void KeepSpares(int inPlay);

    /// Made ahead in quiet frames, so that a deal's frame makes none.
    games::CardTableSpares cards;
    /// Taken and not given back.
    int cardsInPlay = 0;
    bool isOver = false;
};

} // namespace ostrel::callbreak
