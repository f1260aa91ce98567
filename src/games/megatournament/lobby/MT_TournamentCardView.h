/*
 * Declares the tournament card and the mediator that answers its clicks. The view owns a copy of
 * its tournament and the handle of the routine that counts it down; the mediator reads that copy
 * back when a click signal fires.
 */
#pragma once

#include "core/views/MVK_CellView.h"
#include "core/views/MVK_EventMediator.h"
#include "games/megatournament/tournament/MT_TournamentActor.h"
#include "games/megatournament/tournament/MT_TournamentRecords.h"
#include "ui/buttons/Button.h"
#include "ui/pictures/Surface.h"
#include "ui/text/Label.h"

namespace ostrel::megatournament {

/// A tournament: in the list, and at the top of its details.
class MT_TournamentCardView : public MVK_CellView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF_AS(ostrel::Label, TitleText, titleText)
    SCENE_REF_AS(ostrel::Label, PlayersCountText, playersCountText)
    SCENE_REF_AS(ostrel::Label, PrizePoolText, prizePoolText)
    SCENE_REF_AS(ostrel::Label, MaxEntriesText, maxEntriesText)
    SCENE_REF_AS(ostrel::Label, ButtonText, buttonText)
    SCENE_REF_AS(ostrel::Label, EndTimeText, endTimeText)
    SCENE_REF_AS(ostrel::Label, TagText, tagText)
    SCENE_REF_AS(ostrel::Label, TimerHeadingText, timerHeadingText)
    SCENE_REF_AS(ostrel::Surface, BgImage, bgImage)
    SCENE_REF_AS(ostrel::Surface, HeaderImage, headerImage)
    SCENE_REF_AS(ostrel::Surface, TagImage, tagImage)
    SCENE_REF_AS(ostrel::Surface, ShareImage, shareImage)
    SCENE_REF_AS(ostrel::Button, ViewCardButton, viewCardButton)
    SCENE_REF_AS(ostrel::Button, ViewButton, viewButton)
    SCENE_REF_AS(ostrel::Button, ShareButton, shareButton)

public:
    Signal<> OnViewCardClick;
    Signal<> OnShareClick;

    // Replaces the tournament, restarts the countdown and redraws the card, so a recycled card
    // needs no other reset.
    void SetTournamentItem(const MT_TournamentItem& item);
    const MT_TournamentItem& GetTournamentItem() const { return tournamentItem; }
    // This is the text as last drawn, so it is as old as the countdown's latest pass.
    QString GetTimerText() const { return EndTimeText->Text(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetCardData();
    void SetButtonText(bool isActive);
    void SetColor(double amount);
    Routine UpdateTime();

    // Default-made until SetTournamentItem is called; its empty id tells OnEnable that there is
    // nothing to count.
    MT_TournamentItem tournamentItem;
    // Held so that the routine can be stopped when the card is disabled or given another
    // tournament.
    RoutineHandle countdown;
};

/// Opens a card's details or its share popup.
class MT_TournamentCardMediator : public MT_TournamentActor<MVK_EventMediator> {
public:
    ViewOf<MT_TournamentCardView> view{this};

protected:
    void OnRegister() override;
};

} // namespace ostrel::megatournament
