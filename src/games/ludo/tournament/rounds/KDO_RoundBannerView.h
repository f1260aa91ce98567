#pragma once

#include "core/views/MVK_EventView.h"
#include "ui/text/Label.h"

namespace ostrel::ludo {

/// The top of the screens between rounds: the tournament's name, and how far it has come.
class KDO_RoundBannerView : public MVK_EventView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Label, tournamentNameText)
    SCENE_REF(ostrel::Label, roundText)
    /// For the template's row of steps.
    Q_PROPERTY(int round MEMBER round NOTIFY roundChanged)
    Q_PROPERTY(int steps MEMBER steps NOTIFY roundChanged)

public:
    /// `roundKey` names the word for a round. Without a round or a total, only the name is shown.
    void Show(const QString& tournamentName, const QString& roundKey, int roundNo, int totalRounds);

Q_SIGNALS:
    void roundChanged();

private:
    int round = 0;
    int steps = 0;
};

} // namespace ostrel::ludo
