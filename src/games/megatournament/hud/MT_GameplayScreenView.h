#pragma once

#include "core/panels/MVK_PanelView.h"
#include "games/common/settings/MatchSettingsView.h"
#include "ui/buttons/Button.h"

namespace ostrel::megatournament {

/// The frame around the board: the way out, the settings, the table's id, and the bonus of the moves left at the end.
/// Everywhere else it lets input through.
class MT_GameplayScreenView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Button, backButton)
    SCENE_REF(ostrel::Button, settingButton)
    SCENE_REF(ostrel::games::MatchSettingsView, settings)
    SCENE_REF(ostrel::Label, tableCode)
    SCENE_REF(QQuickItem, megaBonusPopup)
    SCENE_REF(ostrel::Label, megaBonusText)
    SCENE_REF(ostrel::Label, remainingMovesText)
    SCENE_REF(ostrel::Label, pointsPerMoveText)
    /// The template takes its colours from this.
    Q_PROPERTY(bool dark MEMBER dark NOTIFY darkChanged)

public:
    Signal<> BackClick;

    using MVK_PanelView::MVK_PanelView;

    void IsModeChanged(bool isDarkMode);
    void SetMegaBonus(const QString& score, const QString& remainingMoves, const QString& maxScorePerMove);

Q_SIGNALS:
    void darkChanged();

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    bool dark = false;
};

} // namespace ostrel::megatournament
