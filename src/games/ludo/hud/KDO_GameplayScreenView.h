#pragma once

#include "games/common/gameplay/GameplayScreenView.h"
#include "games/ludo/match/KDO_Enums.h"

namespace ostrel::ludo {

/// The bar above the board, and the settings that open from it. Everywhere else it lets input through.
class KDO_GameplayScreenView : public games::GameplayScreenView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Label, tableCodeText)
    SCENE_REF(ostrel::Label, modeTitleText)
    SCENE_REF(ostrel::Label, roundDetailsText)
    SCENE_REF(QQuickItem, roundDetailsObject)
    SCENE_REF(ostrel::Button, reportButton)
    SCENE_REF(QQuickItem, reportSentObject)

public:
    Signal<> ReportButtonClick;

    using GameplayScreenView::GameplayScreenView;

    void SetMode(KDO_GameMode gameMode);
    void SetRoundDetails(int currentRound, int totalRounds);
    void HideSettingClick() { settings->Close(); }
    void DisableReportButton();

protected:
    void OnCreate() override;
};

} // namespace ostrel::ludo
