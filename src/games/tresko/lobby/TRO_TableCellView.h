#pragma once

#include "core/views/MVK_CellView.h"
#include "games/tresko/match/config/TRO_ConfigResponseVo.h"
#include "ui/buttons/Button.h"

namespace ostrel::tresko {

class TRO_IGameModel;

/// One table type of the lobby: its least buy-in on the join button, its boot and pot limit, and who plays it.
class TRO_TableCellView : public MVK_CellView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Button, tableButton)
    SCENE_REF(ostrel::Label, joinAmountText)
    SCENE_REF(ostrel::Label, betAmountText)
    SCENE_REF(ostrel::Label, potLimitAmountText)
    SCENE_REF(ostrel::Label, numberOfOnlinePlayersText)
    SCENE_REF(QQuickItem, joinButtonRect)
    Q_PROPERTY(bool hasOnlinePlayers READ HasOnlinePlayers NOTIFY onlineChanged)

public:
    static constexpr double CellHeight = 256;
    inline static const QString AMOUNT_FORMAT = "{0}\n<color=#FFCB57><size=30>{1}</size></color>";
    /// The shared words come first, as the home screen reads them: "Players online: 46".
    inline static const QString ONLINE_PLAYERS_TEXT_FORMAT = "<color={0}></color> <color=#FFCB57>{2} {1}</color>";

    Signal<> TableClickEvent;
    TRO_TableTypeVo TableTypeVo;
    bool IsInjectionsSatisifed = false;

    using MVK_CellView::MVK_CellView;

    bool HasOnlinePlayers() const { return hasOnlinePlayers; }
    void Initialize(const TRO_TableTypeVo& table);
    void RefreshCellView() override;

Q_SIGNALS:
    void onlineChanged();

protected:
    void OnCreate() override;

private:
    QString Amount(const QString& amount, const QString& key) const;

    Inject<TRO_IGameModel> gameModel{this};
    bool hasOnlinePlayers = false;
};

} // namespace ostrel::tresko
