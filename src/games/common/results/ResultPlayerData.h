#pragma once

#include "platform/scene/SceneRef.h"
#include "ui/pictures/Picture.h"
#include "ui/text/Label.h"

namespace ostrel::games {

/// One player's row of the final standings.
class ResultPlayerData : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF_AS(ostrel::Picture, PlayerProfilePic, playerProfilePic)
    SCENE_REF_AS(QQuickItem, LeadingPlayerStrip, leadingPlayerStrip)
    SCENE_REF_AS(QQuickItem, WinnerTag, winnerTag)
    SCENE_REF_AS(ostrel::Label, PlayerName, playerName)
    SCENE_REF_AS(ostrel::Label, TotalScore, totalScore)
    SCENE_REF_AS(ostrel::Label, TotalWinnings, totalWinnings)

public:
    /// The texts are plain, as the server sent them.
    struct Standing {
        QString name;
        QUrl avatar;
        /// None in a mode that keeps no score.
        std::optional<QString> score;
        /// Only counts for a winner.
        QString winAmount;
        bool isWinner = false;
    };

    using QQuickItem::QQuickItem;

    void Show(const Standing& standing);
};

} // namespace ostrel::games
