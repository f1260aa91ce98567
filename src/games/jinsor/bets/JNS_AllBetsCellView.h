#pragma once

#include <QColor>

#include "core/views/MVK_CellView.h"
#include "games/jinsor/protocol/JNS_SocketRecords.h"
#include "ui/pictures/Picture.h"
#include "ui/text/Label.h"

namespace ostrel::jinsor {

/// One bet: the player, the stake, and the cash-out on green or the loss on red.
class JNS_AllBetsCellView : public MVK_CellView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Picture, avatarImage)
    SCENE_REF(QQuickItem, highlightImage)
    SCENE_REF(ostrel::Label, nameText)
    SCENE_REF(ostrel::Label, betAmountText)
    SCENE_REF(ostrel::Label, cashoutAmountText)
    SCENE_REF(ostrel::Label, multiplierText)
    SCENE_REF(QQuickItem, multiplierBadge)
    /// The pinned row of the player's own bet.
    SCENE_VALUE(bool, isMyPlayer, false)

public:
    using MVK_CellView::MVK_CellView;

    /// The highlight of a paid bet and of a bet lost at the crash.
    static inline const QColor CashedOutTone = QColor::fromRgbF(0, 1, 0, 1);
    static inline const QColor CrashedTone = QColor::fromRgbF(1, 0, 0, 1);

    /// The record is the list's, so that a cash-out reaches it also while no row shows it.
    void Initialize(std::shared_ptr<JNS_PlayerBetResponseVo> record, bool roundEnded);
    void RefreshCellView() override { Initialize(); }
    void OnCashout(const JNS_CashoutResponseVo& cashout);
    void OnCrash();
    void ResetBet();
    void SetMyPlayerCashoutRequest(bool requested) { hasMyPlayerRequestedCashout = requested; }
    const JNS_PlayerBetResponseVo* Record() const { return playerBetResponseVo.get(); }

private:
    void Initialize();
    void Cashout(bool hasPlayerCashedOut);
    void Crash();
    void SetHighlight(const QColor& color);

    std::shared_ptr<JNS_PlayerBetResponseVo> playerBetResponseVo;
    bool isRoundEnded = false;
    bool hasMyPlayerRequestedCashout = false;
};

} // namespace ostrel::jinsor
