#pragma once

#include "core/build/MVK_Constants.h"
#include "core/views/MVK_EventMediator.h"
#include "games/common/connection/GameConnection.h"
#include "games/common/results/NextRoundCountdown.h"
#include "games/common/results/ResultPopupView.h"
#include "games/rummy/cards/MYO_CardView.h"
#include "games/rummy/protocol/MYO_MoveRecords.h"
#include "platform/routines/Routine.h"
#include "platform/signals/Owner.h"
#include "ui/buttons/Button.h"

namespace ostrel {
class MVK_ILocalizationService;
}

namespace ostrel::rummy {

class MYO_GameSignals;
class MYO_IGameModel;
class MYO_ITableModel;

/// One player's row of the result: name, outcome, points, money and the groups declared.
class MYO_ResultCellView : public games::ResultCell, public Owner {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Label, nameText)
    SCENE_REF(ostrel::Label, scoreText)
    SCENE_REF(ostrel::Label, wonAmountText)
    SCENE_REF(ostrel::Label, resultText)
    /// Shown while the player still declares.
    SCENE_REF(QQuickItem, cardDeclaringObject)
    SCENE_REF_AS(QQuickItem, Container, container)
    SCENE_REF(QQmlComponent, cardTemplate)
    /// The shared look of a result's row, which follows this one's winner.
    SCENE_OPTIONAL(ostrel::games::ResultCell, lookFrame)

public:
    static constexpr double GROUPSPACING = 45;
    static constexpr double CARDSPACING = 25;
    /// A row's card against the table's.
    static constexpr double CARDSCALE = 0.4;

    using ResultCell::ResultCell;

    /// Where the row takes the card views that it lacks before it builds them: the table's spares.
    void TakeCardsFrom(std::function<MYO_CardView*(QQuickItem* parent)> spares) { spareCards = std::move(spares); }

    void Initialize(const MYO_PlayerVo& player, const QString& playerName, bool drop, const QString& gameStatus,
                    bool isMyPlayer, const QString& wildCard, bool resultDeclared, MVK_ILocalizationService& texts);
    /// The cards shown, in order, for tests: "back" for a face-down card.
    QStringList ShownCards() const;

private:
    void ShowWinner(bool isWinner);
    void SetupCards(const QString& wildCard, bool drop, const QList<CardsGroupVo>& cardGroups);
    MYO_CardView* MakeCard();
    /// A card's place in the row: what it shows, and how far along.
    struct Placed {
        MYO_Card record;
        bool faceUp = false;
        double x = 0;
    };
    static void Place(MYO_CardView* card, const Placed& place);

    QList<Ref<MYO_CardView>> cards;
    QList<Placed> placed;
    RoutineHandle building;
    std::function<MYO_CardView*(QQuickItem* parent)> spareCards;
};

/// The round's result: the table, the wild card, a row a player, the wait for the others' declarations and then the
/// count to the next round, with a way to stay or to leave.
class MYO_ResultPopupView : public games::ResultPopupView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Button, closeButton)
    SCENE_REF(ostrel::Button, backButton)
    SCENE_REF_AS(ostrel::Label, TableId_text, tableId_text)
    SCENE_REF_AS(ostrel::Label, RoundId_text, roundId_text)
    SCENE_REF_AS(ostrel::Label, PointValue_text, pointValue_text)
    SCENE_REF_AS(QQuickItem, WaitingDeclareInfo_text, waitingDeclareInfo_text)
    SCENE_REF_AS(ostrel::Label, NextRoundInfo_text, nextRoundInfo_text)
    SCENE_REF(ostrel::rummy::MYO_CardView, wildCardView)

public:
    Signal<> CloseClickAction;
    Signal<> BackClickAction;

    using ResultPopupView::ResultPopupView;

    void SetTableInfo(const QString& tableId, const QString& roundId, const QString& pointValue);
    void SetActiveBackButton(bool active);
    void BackButtonInteractable(bool interactable);
    void ShowWaitingDeclareInfo_text();
    void SetNextRoundTimer_text(int seconds);
    MYO_CardView* GetWildCardView() const { return wildCardView; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class MYO_ResultPopupMediator : public MVK_EventMediator {
public:
    ViewOf<MYO_ResultPopupView> view{this};

protected:
    void OnRegister() override;
    void OnStart() override;
    void OnUpdate(double deltaTime) override;

private:
    void RefreshView();
    void RefreshCells(const MYO_GameResultResponseVo& result);
    void UpdateInternal(double seconds);
    void OnCloseClickEvent();
    void OnLeaveTableClicked();
    void OnSocketException(const MVK_SocketVo& event);
    int PlayersAtTable() const;

    Inject<MYO_GameSignals> gameSignals{this};
    Inject<MYO_IGameModel> gameModel{this};
    Inject<MYO_ITableModel> tableModel{this};
    games::GameConnection connection{this, MVK_GameIDs::RUMMY};
    games::NextRoundCountdown nextRound;
    bool isViewalreadyRefresh = false;
    /// A refresh asked for since the last: done once in the frame, before it is drawn.
    bool isRefreshDue = false;
};

} // namespace ostrel::rummy
