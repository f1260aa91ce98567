#pragma once

#include "core/panels/MVK_ScrollView.h"
#include "games/jinsor/bets/JNS_AllBetsCellView.h"

namespace ostrel::jinsor {

/// Every bet of the round: the player's own pinned above a list of the others in the order they came.
class JNS_AllBetsView : public MVK_ScrollView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::jinsor::JNS_AllBetsCellView, myBetCellView)
    /// Where the list lies while the own row is pinned.
    SCENE_REF(QQuickItem, referenceRect)

public:
    using MVK_ScrollView::MVK_ScrollView;

    void SetData(const JNS_PlayerBetResponseVo& record);
    void SetData(const QList<JNS_PlayerBetResponseVo>& records);
    void ResetData();
    void SetMyBet(const std::optional<JNS_PlayerBetResponseVo>& record);
    int GetTotalPlayerCount() const { return int(playerBetResponseVos.size()) + (hasMyPlayerBet ? 1 : 0); }

    /// Every cash-out reaches the records, also of rows out of sight, and every crash is kept for the rows to come.
    void ApplyCashout(const JNS_CashoutResponseVo& cashout);
    void SetRoundEnded() { isRoundEnded = true; }
    bool IsRoundEnded() const { return isRoundEnded; }
    const QList<std::shared_ptr<JNS_PlayerBetResponseVo>>& Records() const { return playerBetResponseVos; }

protected:
    void OnStart() override;

private:
    void PlaceList(const QRectF& area);
    void BuildNextRow();

    QList<std::shared_ptr<JNS_PlayerBetResponseVo>> playerBetResponseVos;
    std::shared_ptr<JNS_PlayerBetResponseVo> myBet;
    bool hasMyPlayerBet = false;
    bool isRoundEnded = false;
    QRectF dataArea;
};

} // namespace ostrel::jinsor
