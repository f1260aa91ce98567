#pragma once

#include "games/common/tables/SeatedResultPopupView.h"
#include "games/handcricket/model/HC_IGameModel.h"

namespace ostrel::handcricket {

/// The end of a Hand Cricket match: both players' scores and the prize.
class HC_ResultPopupView : public games::SeatedResultPopupView {
    Q_OBJECT
    QML_ELEMENT

public:
    using SeatedResultPopupView::SeatedResultPopupView;

    games::SeatedResultNames Names() const override;
    /// `myPlayerId` finds the player's own row; without it no banner shows and no sound plays.
    void SetPlayerResultData(const HC_GameEndedResVo& result, const QString& myPlayerId);

protected:
    void componentComplete() override;
};

class HC_ResultPopupMediator : public games::SeatedResultPopupMediator {
public:
    ViewOf<HC_ResultPopupView> view{this};

protected:
    games::SeatedResultPopupView& ResultView() const override { return *view; }
    void OnStart() override;

private:
    static constexpr double FadeInSeconds = 0.25;

    Inject<HC_IGameModel> gameModel{this};
    RoutineHandle filling;
};

} // namespace ostrel::handcricket
