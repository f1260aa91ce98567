#pragma once

#include "core/panels/MVK_ScrollView.h"
#include "core/views/MVK_CellView.h"
#include "core/views/MVK_EventMediator.h"
#include "games/callbreak/TKO_GameSignals.h"
#include "games/callbreak/model/TKO_IGameModel.h"
#include "ui/buttons/Button.h"
#include "ui/pictures/Picture.h"

namespace ostrel::callbreak {

/// Opens the scoreboard: the game model's, or with a `TableId` the one of a past table, fetched.
struct TKO_ScoreboardPopVo : MVK_PopupVo {
    explicit TKO_ScoreboardPopVo(const QString& name, bool isLandscape = true, const QString& tableId = {})
        : MVK_PopupVo(name)
        , IsLandscape(isLandscape)
        , TableId(tableId)
    {
    }

    bool IsLandscape = true;
    QString TableId;
};

/// One player's panel of the scoreboard.
class PlayerData : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF_AS(ostrel::Picture, PlayerProfilePic, playerProfilePic)
    SCENE_REF_AS(QQuickItem, LeadingPlayerStrip, leadingPlayerStrip)
    SCENE_REF_AS(ostrel::Label, PlayerName, playerName)
    SCENE_REF_AS(ostrel::Label, TotalScore, totalScore)

public:
    using QQuickItem::QQuickItem;

    /// Empty for a seat without a line.
    void Show(const Scoreboard* line, bool isLeader);
};

/// One round's row: each player's score in it, the leaders' in yellow.
class TKO_ScoreboardCellView : public MVK_CellView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Label, roundText)
    SCENE_LIST(ostrel::Label, playerScoresText)

public:
    static constexpr QRgb selectedTextColor = 0xFFFFEF00;
    static constexpr QRgb notSelectedTextColor = 0xFF81AAEC;

    void Initialize(const QList<Scoreboard>& scoreboard, int cellIndex, const QList<int>& leadingPlayerIndex);
};

class TKO_ScoreboardCellMediator : public MVK_EventMediator {
public:
    ViewOf<TKO_ScoreboardCellView> view{this};
};

class TKO_ScoreboardPopupView : public MVK_ScrollView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Button, closeButton)
    SCENE_REF(ostrel::Button, closeButtonBG)
    SCENE_LIST(ostrel::callbreak::PlayerData, playersData)
    SCENE_REF(QQuickItem, centreFrame)
    SCENE_REF(QQuickItem, loaderObject)
    SCENE_REF_AS(QQuickItem, FrameRect, frameRect)
    SCENE_REF(ostrel::Label, warningText)

public:
    Signal<> CloseClickAction;
    Signal<bool, QString> SetScoreboard;
    Signal<QString> GetScoreboard;

    /// The loader until the scoreboard or the warning comes.
    void ShowLoader();
    void ShowWarning(const QString& key);
    /// `rows` shown at once; more scroll.
    void ShowScores(const TKO_ScoreBoardResVo& scoreboard, int rows);

protected:
    void OnCreate() override;
    void OnStart() override;
};

class TKO_ScoreboardPopupMediator : public MVK_EventMediator, public ListDelegate {
public:
    ViewOf<TKO_ScoreboardPopupView> view{this};

    int GetNumberOfCells() override;
    double GetCellViewSize(int) override;
    ListCell* GetCellView(RecyclingList& list, int dataIndex) override;

protected:
    void OnRegister() override;

private:
    void OnSetScoreboard(bool isScoreboardExists, const QString& localizationText);

    Inject<TKO_IGameModel> gameModel{this};
    Inject<TKO_GameSignals> gameSignals{this};
    /// Only while the scores show, so that the rows always belong to the panels.
    bool isShown = false;
};

} // namespace ostrel::callbreak
