#pragma once

#include "core/views/MVK_EventMediator.h"
#include "core/views/MVK_EventView.h"
#include "games/callbreak/TKO_GameSignals.h"
#include "games/callbreak/model/TKO_IGameModel.h"
#include "games/callbreak/model/TKO_TableModel.h"
#include "ui/text/Label.h"

namespace ostrel::callbreak {

/// While the table waits for players: the seconds to the matching deadline, then a request to wait, and the table's
/// fee and prize.
class TKO_MatchingView : public MVK_EventView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Label, matchingText)
    SCENE_REF(ostrel::Label, tableInfoText)
    /// Shown while the countdown's text is.
    SCENE_REF(QQuickItem, overlay)

public:
    using MVK_EventView::MVK_EventView;

    void SetMatchingTimeout(double timeout) { matchingTimeout = std::ceil(timeout); }
    void SetTableInfo(const QString& tableInfo);
    void SetMatchingMessage(bool isActive, const QString& message);
    void Reset() { StopMatching(); }
    void StopMatching();
    void UpdateInternal(double deltaTime);
    double MatchingTimeout() const { return matchingTimeout; }

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate(double deltaTime) override { UpdateInternal(deltaTime); }

private:
    double matchingTimeout = -1;
    QString matchProgessLocaliseMsg;
    QString secondsLocaliseMsg;
    QString pleasewaitMsg;
};

class TKO_MatchingMediator : public MVK_EventMediator {
public:
    ViewOf<TKO_MatchingView> view{this};

protected:
    void OnRegister() override;

private:
    void OnJoinedTable();

    Inject<TKO_GameSignals> gameSignals{this};
    Inject<TKO_IGameModel> gameModel{this};
};

/// When a round starts: which round, and the seconds until it does.
class TKO_RoundView : public MVK_EventView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Label, roundText)
    SCENE_REF(QQuickItem, overlay)

public:
    using MVK_EventView::MVK_EventView;

    void SetRoundStartTimeout(int round, double timeout);
    void SetRoundStartMessage(bool isActive, const QString& message);
    void Reset() { StartRound(); }
    void StartRound();
    void UpdateInternal(double deltaTime);

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate(double deltaTime) override { UpdateInternal(deltaTime); }

private:
    double roundTimeout = -1;
    int round = 0;
    QString roundLocaliseMsg;
    QString startinLocaliseMsg;
    QString secondlocaliseMsg;
};

class TKO_RoundMediator : public MVK_EventMediator {
public:
    ViewOf<TKO_RoundView> view{this};

protected:
    void OnRegister() override;

private:
    void OnRoundStarted();

    Inject<TKO_GameSignals> gameSignals{this};
    Inject<TKO_IGameModel> gameModel{this};
    Inject<TKO_ITableModel> tableModel{this};
};

} // namespace ostrel::callbreak
