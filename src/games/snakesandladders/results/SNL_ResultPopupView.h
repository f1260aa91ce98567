#pragma once

#include "games/common/tables/SeatedResultPopupView.h"
#include "games/snakesandladders/model/SNL_IGameModel.h"

namespace ostrel::snakesandladders {

/// The end of a Snakes and Ladders match, its players ranked as the server sent them.
class SNL_ResultPopupView : public games::SeatedResultPopupView {
    Q_OBJECT
    QML_ELEMENT

public:
    using SeatedResultPopupView::SeatedResultPopupView;

    games::SeatedResultNames Names() const override;
    /// `myPlayerId` finds the player's own row; without it no banner shows and no sound plays.
    void SetPlayerResultData(const SNL_GameEndedResVo& result, const QString& myPlayerId);

protected:
    void componentComplete() override;
};

class SNL_ResultPopupMediator : public games::SeatedResultPopupMediator {
public:
    ViewOf<SNL_ResultPopupView> view{this};

protected:
    games::SeatedResultPopupView& ResultView() const override { return *view; }
    void OnStart() override;
    void OnRemove() override;

private:
    Inject<SNL_IGameModel> gameModel{this};
};

} // namespace ostrel::snakesandladders
