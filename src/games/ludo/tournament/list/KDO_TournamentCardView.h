/*
 * Declares the card for a tournament and the sections it can be listed under. The card keeps the
 * entry it was last given, so that whoever hears its signals can ask which tournament was meant.
 */
#pragma once

#include "core/views/MVK_CellView.h"
#include "games/ludo/tournament/list/KDO_TournamentSummaryView.h"
#include "games/ludo/tournament/model/KDO_TournamentRecords.h"
#include "ui/buttons/Button.h"

namespace ostrel::ludo {

// The lobby casts its section number to this type and looks up its queries and texts by the same
// number, so the order must match in all three.
enum class TournamentSection { Upcoming, Joined, Finished };

/// A tournament in the list.
class KDO_TournamentCardView : public MVK_CellView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::ludo::KDO_TournamentSummaryView, summary)
    SCENE_REF(ostrel::Label, startInLabel)
    SCENE_REF(ostrel::Label, timeText)
    SCENE_REF(ostrel::Label, dateText)
    SCENE_REF(ostrel::Button, viewCardButton)
    SCENE_REF(ostrel::Button, viewButton)
    SCENE_REF(ostrel::Button, shareButton)
    SCENE_REF(QQuickItem, glowImage)
    SCENE_REF(QQuickItem, endedImage)

public:
    Signal<> OnViewCardClick;
    Signal<> OnShareClick;

    void SetTournamentItem(const TournamentItem& item, TournamentSection section);
    // Refers to the card's own entry, which the next `SetTournamentItem` overwrites.
    const TournamentItem& GetTournamentItem() const { return tournamentItem; }

protected:
    void OnCreate() override;

private:
    void SetTimer(bool hasEnded);
    // Reads the fee from `tournamentItem`, which must be set first.
    void SetButton(TournamentSection section);

    TournamentItem tournamentItem;
};

} // namespace ostrel::ludo
