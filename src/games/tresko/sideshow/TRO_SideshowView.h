#pragma once

#include "core/views/MVK_EventView.h"
#include "games/tresko/bets/TRO_GameplayButtonsView.h"
#include "games/tresko/match/protocol/TRO_SideshowRecords.h"
#include "games/tresko/seats/TRO_PlayerView.h"
#include "games/tresko/sideshow/TRO_SideshowBarView.h"

namespace ostrel::tresko {

/// A side show over the table: the two seats lifted into the overlay, the bar between them, the answer for the one
/// asked, the hands compared, and everything put back when the outcome's time has run.
class TRO_SideshowView : public MVK_EventView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::tresko::TRO_SideshowBarView, sideshowBar)
    SCENE_REF(QQuickItem, sideshowSeatContainer)
    SCENE_REF(ostrel::tresko::TRO_GameplayButtonsView, gameplayButtonsView)
    /// The pot's amount, which the tag leaves in sight too.
    SCENE_OPTIONAL(QQuickItem, potPlate)
    /// The common card and its caption, likewise.
    SCENE_OPTIONAL(QQuickItem, commonPlate)
    /// The table's seats, in the table screen's order: the own seat first.
    SCENE_LIST(ostrel::tresko::TRO_PlayerView, players)

public:
    static constexpr double SIDESHOW_AUDIO_LENGTH = 1.5;

    /// The own player's answer, for the table to send.
    Signal<bool> Answered;
    /// While someone else's side show runs, the chat's buttons step aside.
    Signal<bool> RemoveChat;

    using MVK_EventView::MVK_EventView;

    /// The table on screen, which the side show reads and writes.
    void SetTable(TRO_JoinTableResponseVo* table) { tableVo = table; }
    SideshowState CurrentState() const { return currentState; }
    double AnswerSeconds() const { return sideshowStartTimeout; }

    void OnSideshowStart(const TRO_SideshowStartResponseVo& start);
    /// "sideshowResult" to the two, or "sideshowAccepted" to the rest.
    void OnSideshowAccepted(const TRO_SideshowResultResponseVo& result);
    void OnSideshowRejected(const TRO_SideshowRejectedResponseVo& rejected);
    void OnPlayerPack(const QString& playerId);
    /// A table that comes in the middle of a side show carries its step in the same object.
    void SideshowReconnect(const MVK_SocketVo& table, std::optional<bool> sideshowAccepted);
    void ResetSideshow();
    void UpdateInternal(double deltaTime);

protected:
    void OnCreate() override;
    void OnUpdate(double deltaTime) override { UpdateInternal(deltaTime); }

private:
    TRO_PlayerView* SeatOf(const QString& playerId) const;
    void SetSideshow(const QString& startPlayerId, const QString& receivePlayerId, SideshowState state);
    TRO_SideshowBarView::Clearance ClearanceFor(const TRO_PlayerView& asker, const TRO_PlayerView& asked) const;
    double SecondsTo(const QString& deadline) const;
    void PlayOutcomeSound(const QString& key, double seconds);

    TRO_JoinTableResponseVo* tableVo = nullptr;
    SideshowState currentState = SideshowState::NONE;
    QString receivePlayerId;
    double sideshowStartTimeout = 0;
    QList<std::pair<QPointer<TRO_PlayerView>, QPointer<QQuickItem>>> lifted;
    RoutineHandle reset;
};

} // namespace ostrel::tresko
