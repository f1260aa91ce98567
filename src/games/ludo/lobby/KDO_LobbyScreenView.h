#pragma once

#include "core/lobby/MVK_LobbyView.h"
#include "games/ludo/match/config/KDO_ConfigResponseVo.h"
#include "ui/choices/Tabs.h"

namespace ostrel {
class PreferenceFile;
}

namespace ostrel::ludo {

class KDO_LobbyAmountCellView;

/// Ludo's lobby. Beneath the modes it shows one of three sections: the list of tables, the grid of entry fees, or
/// the tournaments.
class KDO_LobbyScreenView : public MVK_LobbyView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Tabs, modeTabs)
    SCENE_REF(ostrel::Button, selectPawnButton)
    SCENE_REF(ostrel::Picture, selectedPawnImage)
    SCENE_REF(QQuickItem, amountSection)
    SCENE_REF(QQuickItem, betLayoutGroup)
    SCENE_REF(QQmlComponent, amountCellTemplate)
    SCENE_REF(QQuickItem, noAmountsObject)
    SCENE_REF(ostrel::Label, winAmountText)
    SCENE_REF(ostrel::Button, playButton)
    SCENE_REF(QQuickItem, tournamentSection)

public:
    Signal<KDO_TableType> ModeClickAction;
    Signal<> SelectPawnButtonClick;
    /// The table that is chosen in the grid.
    Signal<KDO_TableTypeVo> PlayButtonClick;

    using MVK_LobbyView::MVK_LobbyView;

    /// Offers the modes that the configuration switches on.
    void OnSetData(const KDO_ConfigResponseVo& config);
    void SetToggleData(KDO_TableType mode, const QList<KDO_TableTypeVo>& tables);

protected:
    void OnCreate() override;

private:
    void SetBetAmounts(const QList<KDO_TableTypeVo>& tables);
    void SelectDefaultAmount();
    void OnBetAmountClick(const KDO_TableTypeVo& table);
    void SetSelectedPawnImage();

    Inject<PreferenceFile> preferences{this};
    /// One for each tab.
    QList<KDO_TableType> modes;
    bool isAmountSelectionEnabled = false;
    QList<Weak<KDO_LobbyAmountCellView>> amountCellViews;
    KDO_TableTypeVo currentTable;
};

} // namespace ostrel::ludo
