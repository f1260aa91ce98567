#pragma once

#include "core/panels/MVK_PanelView.h"
#include "games/common/settings/MatchSettingsView.h"
#include "games/ludo/match/KDO_Enums.h"
#include "ui/buttons/Button.h"

namespace ostrel::ludo {

/// The bar above the board, and the settings that open from it. Everywhere else it lets input through.
class KDO_GameplayScreenView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Label, tableCodeText)
    SCENE_REF(ostrel::Label, modeTitleText)
    SCENE_REF(ostrel::Label, roundDetailsText)
    SCENE_REF(QQuickItem, roundDetailsObject)
    SCENE_REF(ostrel::Button, backButton)
    SCENE_REF(ostrel::Button, settingsButton)
    SCENE_REF(ostrel::games::MatchSettingsView, settings)
    SCENE_REF(ostrel::Button, reportButton)
    SCENE_REF(QQuickItem, reportSentObject)
    /// The template takes its colours from this.
    Q_PROPERTY(bool dark MEMBER dark NOTIFY darkChanged)

public:
    Signal<> BackClick;
    Signal<> ReportButtonClick;

    using MVK_PanelView::MVK_PanelView;

    void SetMode(KDO_GameMode gameMode);
    void SetRoundDetails(int currentRound, int totalRounds);
    void IsModeChanged(bool isDarkMode);
    void HideSettingClick() { settings->Close(); }
    void DisableReportButton();

Q_SIGNALS:
    void darkChanged();

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    bool dark = false;
};

} // namespace ostrel::ludo
