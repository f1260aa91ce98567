#pragma once

#include "games/common/board/seat/PlayerSeat.h"
#include "games/common/chat/ChatBubbleView.h"
#include "games/common/chat/ChatTable.h"
#include "games/common/chat/Emoticons.h"
#include "games/common/tables/SeatedTableRules.h"
#include "games/snakesandladders/board/SNL_PawnView.h"
#include "games/snakesandladders/seats/SNL_SeatRules.h"

namespace ostrel::snakesandladders {

/// One player at the table: the card with avatar, name, lives, die, the turn's dice and the ring; the score; and the
/// player's pawns, which it colours and moves.
class SNL_PlayerView : public MVK_EventView, public games::ChatSeat {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(games::SeatCard, card)
    /// Everything that shows for a seated player.
    SCENE_REF(QQuickItem, playerLayoutObject)
    SCENE_REF(ostrel::Label, scoreText)
    /// Beneath each pawn's start place, in the order of `pawns`.
    SCENE_LIST(QQuickItem, pawnBaseImages)
    SCENE_LIST(SNL_PawnView, pawns)
    /// Hidden, in the result rows' sizes and rings, so that the player's picture there is painted ahead.
    SCENE_LIST(ostrel::Picture, resultPictures)
    SCENE_REF(ostrel::games::ChatBubbleView, messageBubble)
    SCENE_REF(ostrel::games::EmoticonsView, emoticonsView)

public:
    static constexpr double DICE_ROLL_DURATION = 0.75;
    static constexpr int DICE_ROLL_LOOP = 4;

    Signal<> ProfileClickEvent;
    /// A sound to play, by its key, and where in the clip to start.
    Signal<QString, double> PlaySound;
    /// A local pawn was tapped: its id.
    Signal<QString> MovePawn;

    using MVK_EventView::MVK_EventView;

    const QString& PlayerId() const { return playerId; }
    const std::optional<SNL_PlayerVo>& PlayerVo() const { return playerVo; }
    /// A seat whose card is still to be filled and shown counts.
    bool IsSeated() const { return playerVo.has_value(); }

    void SetPlayerPawnsStartPosition();
    /// The player and their pawns' ids; the card's name and picture too when `withCard`.
    void SetPlayerInfo(const std::optional<SNL_PlayerVo>& player, int playerNumber, bool withCard = true);
    /// The name and picture alone, on a seat not yet shown.
    void PreparePlayerInfo(const SNL_PlayerVo& player);
    /// Whether the card holds this player's name and picture already.
    bool IsPreparedFor(const SNL_PlayerVo& player) const { return preparedFor && *preparedFor == CardOf(player); }
    void SetPlayerPawnColor(games::PawnColor color);
    void SetTilesForPawns(const QList<SNL_TileView*>& tiles);
    void ShowPlayer(bool shown);

    /// `secondsLeft` to the turn's deadline, as the server clock reads it.
    void SetPlayerTurn(const SNL_NextTurnResVo& next, double secondsLeft, const QString& myPlayerId);
    void SetDefaultDice();
    void OnDiceClick();
    void SetDice(int dice, const QString& myPlayerId);
    void StopDiceAnimation(bool complete);
    void ResetPlayer();
    void StopTimer();

    void SetCanMovePawns(const QStringList& pawnIds, bool isLocalPlayers);
    void SetMovePawns(const SNL_MovePawnResVo& move);
    void SetPawnKill(const QString& killerId, const QString& killedId, const QString& pawnId, const QStringList& scores,
                     QQuickItem* puffObject);
    void SetPawnPosOnReconnect(const QList<PawnPos>& positions);
    void RemovePlayersPawnsFromTiles();
    void SetPlayerLives(int remaining);
    void SetScore(const QString& score);
    /// A new message replaces one still shown, and is shown for the whole time.
    void PlayMessageAnimation(const QString& message) { messageBubble->PlayMessageAnimation(message); }
    void SetMessageText(const QString& text) override { PlayMessageAnimation(text); }
    /// Pops up, stays and shrinks away; a new one ends the last at once.
    void PlayEmoticon(int emojiIndex) override { emoticonsView->PlayAnimation(emojiIndex); }
    /// Also with the seconds spent paused.
    void UpdateTimer(double elapsed);
    const QList<int>& OccurredDiceValue() const { return occurredDiceValue; }

protected:
    void OnCreate() override;
    void OnEnable() override { SetDefaultDice(); }
    void OnDisable() override { StopDiceAnimation(true); }
    void OnUpdate(double deltaTime) override { UpdateTimer(deltaTime); }

private:
    void DiceAnimation(double duration, int loops);
    void ShowRollEnd(SNL_DiceRoll::Next next);
    void SetDiceImage(int dice);
    void SetOccurredDiceValue(int dice);
    void ClearOccurredDice();
    void OnPawnClick(SNL_PawnView* pawn);
    void OnPlayerMoved();
    SNL_PawnView* PawnNumbered(const QString& pawnId) const;
    static QStringList CardOf(const SNL_PlayerVo& player)
    {
        return {player.playerId, player.playerInfo.GetName(), player.playerInfo.GetAvatarSprite().toString()};
    }

    Inject<SNL_GameSignals> gameSignals{this};
    QString playerId;
    std::optional<SNL_PlayerVo> playerVo;
    /// Whose name and picture the card holds.
    std::optional<QStringList> preparedFor;
    QList<int> occurredDiceValue;
    /// What the seat's card, pawns and bases show, so that the same colour again costs nothing.
    std::optional<games::PawnColor> shownColor;
    SNL_MovePawnResVo movePawnResVo;
    SNL_DiceRoll roll;
    games::TurnRing ring;
    qint64 shownStep = -1;
    games::TurnCountdownCue countdown;
    Tween diceSequence;
    Tween dicePunch;
};

} // namespace ostrel::snakesandladders
