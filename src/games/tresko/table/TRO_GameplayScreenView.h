#pragma once

#include "core/widgets/MVK_ButtonLoader.h"
#include "games/common/tables/SeatedGameplayScreenView.h"
#include "games/tresko/bets/TRO_GameplayButtonsView.h"
#include "games/tresko/cards/TRO_CardView.h"
#include "games/tresko/match/protocol/TRO_JoinRecords.h"
#include "games/tresko/match/protocol/TRO_RoundRecords.h"
#include "games/tresko/match/protocol/TRO_TurnRecords.h"
#include "games/tresko/seats/TRO_PlayerView.h"
#include "games/tresko/sideshow/TRO_SideshowView.h"
#include "games/tresko/table/TRO_TableOverlays.h"
#include "platform/routines/Routine.h"
#include "platform/tween/Tween.h"
#include "ui/effects/Confetti.h"

#include <optional>

namespace ostrel::tresko {

class TRO_IGameModel;

/// The table on screen for any phase the server reports, also one taken over by a reconnection: its seats by player
/// number with the own first, the boot, the deal of the hand and of the common card, the pot, the turn, and the ends of
/// rounds and of the game. The seats, the bar, the overlays and the side show are its parts, which it drives.
class TRO_GameplayScreenView : public games::SeatedGameplayScreenView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Button, handRankingButton)
    SCENE_REF(ostrel::Button, seeButton)
    SCENE_REF(ostrel::MVK_ButtonLoader, seeButtonLoader)
    SCENE_REF(ostrel::Label, commmonCardText)
    SCENE_REF(ostrel::Label, roomCodeText)
    SCENE_REF(ostrel::Label, potText)
    SCENE_REF(ostrel::Label, potLimitText)
    /// Every card rests here between rounds.
    SCENE_REF(QQuickItem, cardContainer)
    SCENE_REF(QQuickItem, tableObject)
    SCENE_REF(ostrel::Confetti, confetti)
    SCENE_REF(ostrel::tresko::TRO_MatchingView, matchingView)
    SCENE_REF(ostrel::tresko::TRO_RoundView, roundView)
    SCENE_REF(ostrel::tresko::TRO_GameplayButtonsView, gameplayButtonsView)
    SCENE_REF(ostrel::tresko::TRO_SideshowView, sideshowView)
    SCENE_REF(ostrel::tresko::TRO_CardView, commonCardView)
    SCENE_LIST(ostrel::tresko::TRO_PlayerView, multiplayerPlayerViews)
    SCENE_LIST(ostrel::tresko::TRO_PlayerView, pvpPlayerViews)
    Q_PROPERTY(bool seated READ IsSeated NOTIFY seatsChanged)
    Q_PROPERTY(bool multiplayer READ IsMultiplayer NOTIFY seatsChanged)
    Q_PROPERTY(bool hasTable READ HasTable NOTIFY seatsChanged)

public:
    static constexpr double AmountTime = 0.75;
    static constexpr double PotDelay = 1.5;
    static constexpr double CommonCardDelay = 0.5;
    static constexpr double CommonCardTime = 0.3;
    /// The own turn ends on the screen this long before the server's deadline.
    static constexpr double TurnEarly = 0.5;

    /// A button's name: an action to send, or "leaveTable", or the hand-ranking popup's name.
    Signal<QString> OnButtonClicked;
    /// The own answer to a side show.
    Signal<bool> OnSideshowAnswered;

    using games::SeatedGameplayScreenView::SeatedGameplayScreenView;

    bool HasTable() const { return hasTable; }
    /// No seat shows, nor is built, until the table type chooses its list.
    bool IsSeated() const { return !playerViews.isEmpty(); }
    bool IsMultiplayer() const { return playerViews.isEmpty() || playerViews == multiplayerPlayerViews; }
    const TRO_JoinTableResponseVo& TableVo() const { return tableVo; }
    TRO_GameplayButtonsView* Bar() const { return gameplayButtonsView; }
    TRO_SideshowView* Sideshow() const { return sideshowView; }
    const QList<Ref<TRO_PlayerView>>& PlayerViews() const { return playerViews; }
    TRO_PlayerView* GetPlayerView(const QString& playerId) const;

    void SetTable(const TRO_JoinTableResponseVo& record);
    /// Fills at once the seats that a table before the boot left for later frames.
    void FillWaitingSeats();
    void SetMatchingTimeout(const TRO_MatchingTimeoutVo& record);
    void AddPlayer(const TRO_PlayerVo& playerVo);
    void RemovePlayer(const QString& playerId);
    void SetInitialBets(const TRO_InitialBetResponseVo& record);
    void DealCards(const TRO_DealCardsResponseVo& record);
    void SetTurn(const TRO_TurnTimeoutResponseVo& record);
    void SetAmounts(const QString& playerId, const QString& playerAmount, const QString& betAmount,
                    const QString& potAmount, const QString& chaalAmount);
    void SetPack(const QString& playerId);
    void SetLastAction(const QString& playerId, const QString& action, bool isMessage);
    void SetAllIn(const TRO_AllInResponseVo& record);
    void SeeCards(const TRO_SeeCardsResponseVo& record);
    void SetSeen(const QString& playerId);
    void RevealCards(const TRO_RevealCardsResponseVo& record);
    void PlayEmojiAnimation(const QString& playerId, int spriteIndex);
    void SetSideshow(const MVK_SocketVo& envelope);
    void EndRound(const TRO_RoundEndedResponseVo& record);
    /// False when the winner has no seat to show his banner on.
    bool EndGame(const TRO_GameEndedResponseVo& record);
    /// True for the own player's offer; another player's only counts down the wait after a round.
    bool Rebuy(const TRO_BuyInRequestVo& offer);
    void SetRebuy(const TRO_RebuyResponseVo& record);
    void PlayConfetti() { confetti->Play(); }
    /// Puts the raise popup's partner, the chat, down while another popup takes the screen.
    void ResetChatPopup() { gameplayButtonsView->SetChatPopupOpen(false); }
    /// Shown ready, or with its loader; `interactable` false hides it.
    void SetSeeButton(bool isActive, bool interactable);
    void HideRaisePopup();
    QString GetRaiseAmount() const;
    void DisableTurn(bool shouldClearCurrentTurn);

Q_SIGNALS:
    void seatsChanged();

protected:
    QString MusicKey() const override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetPlayerViews();
    void SetHasTable(bool has);
    void FillSeat(const QString& playerId);
    void FillSeatsLater();
    void ShowTableTexts();
    void ShowTableLimits();
    void ReadAvatarsAhead(int avatar);
    void EnableTurn(double turnTimeout);
    void ShowButtons(std::optional<double> turnTimeout);
    void StartDealingCards(double seconds);
    Tween DealSequence(double totalTime, bool isDealCommonCard);
    void OnCardsDealt();
    void SetCommonCard(const QString& card);
    void DealCommonCards(bool cardPassed);
    void SetPotAmount(float target, double time, double delay, std::optional<float> from = {});
    void RoundOver();
    void GameOver();
    void Reset();
    void ResetCards();
    void ResetDealCardsSequence();
    double SecondsTo(const QString& deadline) const;

    Inject<TRO_IGameModel> gameModel{this};
    QList<Ref<TRO_PlayerView>> playerViews;
    TRO_JoinTableResponseVo tableVo;
    bool hasTable = false;
    bool hasDealtCommonCards = false;
    Tween dealCardsSequence;
    Tween dealCommonCardsSequence;
    Tween setPotAmountTweener;
    /// Where the pot's count starts, and whether it has shown a step yet.
    float potCountFrom = 0;
    bool potCountShows = false;
    RoutineHandle commonCardDelay;
    RoutineHandle layOutAhead;
    /// Players of a table before the boot whose seats are still to be filled, one a frame.
    QStringList seatsToFill;
    RoutineHandle fillSeats;
};

} // namespace ostrel::tresko
