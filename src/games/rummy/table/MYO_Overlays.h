#pragma once

#include "core/views/MVK_EventMediator.h"
#include "core/views/MVK_EventView.h"
#include "games/common/countdown/Countdown.h"
#include "ui/text/Label.h"

namespace ostrel::rummy {

class MYO_GameSignals;
class MYO_IGameModel;

/// While the server looks for players: the table, and the seconds to the search's deadline, then a request to wait.
class MYO_MatchingView : public MVK_EventView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Label, matchingText)
    SCENE_REF(ostrel::Label, tableInfoText)
    SCENE_REF(QQuickItem, matchingCanvas)

public:
    using MVK_EventView::MVK_EventView;

    bool IsShowing() const { return isShowing; }
    /// Rounded up to whole seconds; the first frame after it shows the count.
    void SetMatchingTimeout(double timeout) { matchingTimeout = std::ceil(timeout); }
    void SetTableInfo(const QString& tableInfo);
    void SetMatchingMessage(bool isActive, const QString& message);
    void SetActiveLayout(bool active);
    void StopMatching();
    void UpdateInternal(double seconds);

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate(double deltaTime) override;

private:
    double matchingTimeout = -1;
    bool isShowing = false;
    QString matchProgessLocaliseMsg;
    QString secondsLocaliseMsg;
    QString pleasewaitMsg;
};

class MYO_MatchingMediator : public MVK_EventMediator {
public:
    ViewOf<MYO_MatchingView> view{this};

protected:
    void OnRegister() override;

private:
    void OnJoinedTable();

    Inject<MYO_GameSignals> gameSignals{this};
    Inject<MYO_IGameModel> gameModel{this};
};

/// Before a round: the seconds to its start, with the round's sound in the last five.
class MYO_RoundView : public MVK_EventView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Label, roundText)
    SCENE_REF(QQuickItem, roundCanvas)

public:
    using MVK_EventView::MVK_EventView;

    void SetRoundStartTimeout(double seconds);
    void SetRoundStartMessage(bool active, const QString& message);
    void Reset();
    void UpdateInternal(double seconds);

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate(double deltaTime) override { UpdateInternal(deltaTime); }

private:
    games::Countdown countdown;
    QString newGameMsg;
    QString secondsMsg;
};

class MYO_RoundMediator : public MVK_EventMediator {
public:
    ViewOf<MYO_RoundView> view{this};

protected:
    void OnRegister() override;

private:
    void OnRoundStarted();

    Inject<MYO_GameSignals> gameSignals{this};
    Inject<MYO_IGameModel> gameModel{this};
};

} // namespace ostrel::rummy
