/*
 * Runs one player's seat at the rummy table: who sits there, the card groups held, the turn's
 * countdown and the cards flying in and out. The view keeps this state and draws it, while the
 * mediator drives it from the game's signals and answers the view's own signals with dialogs,
 * sounds and scores. A turn goes from StartTurn through repeated CountDown calls to StopTurn, the
 * normal time being spent before the bonus time. Regrouped cards go through RefreshGroups, which
 * checks them at the frame's end and then has the mediator work out the declaration condition and
 * the score again.
 */
#include "games/rummy/seats/MYO_PlayerSeatView.h"

#include "core/model/MVK_IAppModel.h"
#include "core/panels/MVK_RecordPanelVo.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/services/MVK_IAudioService.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/signals/MVK_AppSignals.h"
#include "games/common/board/seat/TurnTimer.h"
#include "games/common/effects/SlowChange.h"
#include "games/common/gameplay/Frames.h"
#include "games/rummy/cards/MYO_CardCells.h"
#include "games/rummy/cards/MYO_GameRuleUtils.h"
#include "games/rummy/model/MYO_GameSignals.h"
#include "games/rummy/model/MYO_IGameModel.h"
#include "games/rummy/protocol/MYO_AssetConstants.h"
#include "platform/scene/Transform.h"
#include "platform/text/Format.h"
#include "platform/text/Markup.h"

namespace ostrel::rummy {

using namespace MYO_GameplayConstants;

namespace {

/// The countdown sound's length: it ends on the turn's end.
constexpr double CountdownClip = 5;
constexpr double DrawDelay = 0.1;
constexpr double OthersCardScale = 0.5;

} // namespace

void MYO_PlayerSeatView::OnCreate()
{
    // The mediator counts the turn down every frame.
    SetUpdating(true);
    if (InfoButtton)
        ListenToClick(InfoButtton->Clicked, OnInfoButtonClicked);
}

void MYO_PlayerSeatView::ReserveSeat(const QString& playerId, const MVK_PlayerInfoVo& playerInfo, const QString& state)
{
    PlayerId = playerId;
    Player = MYO_PlayerVo{.playerId = playerId, .playerInfo = playerInfo, .status = state};
    // A seat that glided to another place at a rearrangement left its picture hidden.
    if (avatar)
        avatar->setVisible(true);
    SetAvatar(playerInfo.GetAvatarSprite());
    SetName(playerInfo.GetName());
    SetState(state);
    if (seatReservedPanel)
        seatReservedPanel->setVisible(true);
    cardCellParent->SetArranging(true);
}

void MYO_PlayerSeatView::ResetSeat()
{
    // The id and the player are cleared before StopTurn below, so a handler of OnStopTurn already
    // finds the seat empty.
    PlayerId.clear();
    Player.reset();
    if (seatReservedPanel)
        seatReservedPanel->setVisible(false);
    // The name and the picture stay behind the hidden plates: the next round most often seats the same player, whose
    // picture would be read and whose name laid out again in the frame of its start.
    if (nameFrame)
        nameFrame->setVisible(false);
    SetDealer(false);
    SetActiveScoreFrame(false);
    StopTurn();
    ResetGroupCell();
}

void MYO_PlayerSeatView::SetAvatar(const QUrl& sprite)
{
    if (avatar)
        avatar->SetSource(sprite);
}

void MYO_PlayerSeatView::SetName(const QString& name)
{
    if (nameFrame)
        nameFrame->setVisible(!name.isEmpty());
    if (nameText && nameText->PlainText() != name)
        nameText->SetPlainText(name);
}

// Waiting and dropped players count as out: grey picture and a state plate. The state is also
// written into Player, when there is one, so that the record and the seat agree.
void MYO_PlayerSeatView::SetState(const QString& state)
{
    using namespace MYO_GameplayConstants::MYO_PlayerState;
    const bool isOut = state == WAIT || state == DROP;
    if (avatar)
        avatar->SetGrey(isOut);
    if (nameText)
        nameText->SetColor(state == WAIT ? QColor(Qt::black) : QColor(Qt::white));
    if (stateFrame)
        stateFrame->setVisible(isOut);
    // A player still in the round keeps the old text here, which does no harm as the frame around
    // it has just been hidden.
    if (stateText && isOut)
        stateText->SetKey(state == WAIT ? "MYO_Gameplay_006" : "MYO_Gameplay_007");
    if (gameplayAssets) {
        // The plate is declared as a plain item, so it is coloured only if it really is a Surface;
        // the cast gives null for another type and for a missing plate alike.
        if (auto* plate = qobject_cast<Surface*>(nameFrame.Get()))
            plate->SetColor(gameplayAssets->seatFrameSprites->For(state));
        if (seatProfileBG)
            seatProfileBG->SetColor(gameplayAssets->seatProfileBGSprites->For(state));
        if (auto* plate = qobject_cast<Surface*>(stateFrame.Get()))
            plate->SetColor(gameplayAssets->stateFrameSprites->For(state));
    }
    if (Player)
        Player->status = state;
    seatState = state;
}

void MYO_PlayerSeatView::SetDealer(bool active)
{
    if (dealerObject)
        dealerObject->setVisible(active);
}

// The player stays seated: unlike ResetSeat, this keeps PlayerId and Player and takes away only
// the turn, the cards and the score.
void MYO_PlayerSeatView::Drop()
{
    StopTurn();
    ResetGroupCell();
    if (scoreFrame)
        scoreFrame->setVisible(false);
    SetState(MYO_GameplayConstants::MYO_PlayerState::DROP);
}

void MYO_PlayerSeatView::AddGroup(MYO_GroupCell* groupCell)
{
    GroupCells.append(groupCell);
    Transform::SetParent(groupCell, cardCellParent, Transform::Keep::Local);
    Transform::SetScale(groupCell, 1);
}

void MYO_PlayerSeatView::RemoveGroup(MYO_GroupCell* groupCell)
{
    // The group leaves the list before it is cleared, so code that runs during the reset no longer
    // finds it in this seat.
    GroupCells.removeAll(groupCell);
    groupCell->ResetWithClearData();
}

void MYO_PlayerSeatView::ResetGroupCell()
{
    // The list is swapped for an empty one first, so the loop walks its own copy and GroupCells
    // may change while a group resets.
    for (const Ref<MYO_GroupCell>& group : std::exchange(GroupCells, {}))
        if (group)
            group->Reset();
}

void MYO_PlayerSeatView::SetCells()
{
    ResetGroupCell();
}

// Flattens the groups, in order, into one row, so an index counts across them: with groups of 3
// and 4 cells, index 3 is the second group's first cell. Cells and groups that are gone are left
// out and take no index.
QList<MYO_PlayerCardCell*> MYO_PlayerSeatView::GetCellCards()
{
    QList<MYO_PlayerCardCell*> cells;
    for (const Ref<MYO_GroupCell>& group : GroupCells)
        if (group)
            for (const Ref<MYO_PlayerCardCell>& cell : group->GetCardCells())
                if (cell)
                    cells.append(cell);
    return cells;
}

// The index is that of GetCellCards. One outside the row gives an empty tween instead of a
// failure.
Tween MYO_PlayerSeatView::DealCard(int cardindex, double dealTimePerCard, bool playSound)
{
    const QList<MYO_PlayerCardCell*> cells = GetCellCards();
    return cardindex >= 0 && cardindex < cells.size() ? cells[cardindex]->DealCard(dealTimePerCard, playSound)
                                                      : Tween();
}

Tween MYO_PlayerSeatView::UpdateVisibility(bool isVisiable, double time)
{
    Tween sequence = Tween::Sequence(this);
    const QList<MYO_PlayerCardCell*> cells = GetCellCards();
    // Each card starts a quarter of the time after the one before it: with a time of 0.4, index 1
    // starts at 0.1 and index 4 at 0.4. A cell without a card still uses up its turn, which leaves
    // a gap in the wave.
    for (qsizetype index = 0; index < cells.size(); ++index)
        if (MYO_CardView* card = cells[index]->CardView())
            sequence.Insert(double(index) * time * 0.25, card->SetVisibility(isVisiable, time, 1));
    return sequence;
}

void MYO_PlayerSeatView::EnableCardsInput()
{
    for (const Ref<MYO_GroupCell>& group : GroupCells)
        if (group)
            group->EnableCellInput();
}

// Takes the first group to be the dealt hand, draws its spacing to DealtSpacing and removes the
// group at the end. With no first group it returns an empty sequence, so a caller can still chain
// on it.
Tween MYO_PlayerSeatView::ArrangeCardDefaultToGroups(double time)
{
    if (GroupCells.isEmpty() || !GroupCells.first())
        return Tween::Sequence(this);
    MYO_GroupCell* dealt = GroupCells.first();
    // The spacing tween does the moving, so the layout's own move time is zero; otherwise the
    // cards would trail behind each step of the tween.
    dealt->layoutGroup->SetMoveDuration(0);
    // The group may be gone by the time the tween completes, so the callback holds a Ref and tests
    // it rather than keeping the bare pointer.
    const Ref<MYO_GroupCell> closing = dealt;
    return Tween::Sequence(this)
        .Append(Tween::Property(this, dealt->layoutGroup, "spacing", DealtSpacing, time))
        .OnStart([this, time] {
            if (time > 0)
                audioService->PlaySFX(MYO_AudioConstants::DEAL_CARDS);
        })
        .OnComplete([this, closing] {
            if (closing)
                RemoveGroup(closing);
        });
}

void MYO_PlayerSeatView::RefreshGroups(std::function<void()> onComplete)
{
    if (!IsTaken())
        return;
    // A new call replaces the one still waiting, so several calls in a frame make one pass. The
    // replaced call's onComplete is dropped with it if it has not run yet.
    refresh.Stop();
    refresh = StartRoutine([this, onComplete = std::move(onComplete)]() -> Routine {
        co_await EndOfFrame();
        // Empty groups are collected first and removed after the loop, because RemoveGroup changes
        // the very list that the loop walks.
        QList<MYO_GroupCell*> empty;
        for (const Ref<MYO_GroupCell>& group : GroupCells) {
            if (!group)
                continue;
            if (group->GetCardCells().isEmpty())
                empty.append(group);
            else
                group->SetGroupSequenceValidation();
        }
        for (MYO_GroupCell* group : empty)
            RemoveGroup(group);
        RebuildCardContainerLayout();
        // This runs a frame ahead of OnRefreshGroups: the sequences are checked and the empty
        // groups gone, but the mediator has not yet renewed the declaration condition or the shown
        // score.
        if (onComplete)
            onComplete();
        // The labels' new texts are laid out a frame later, off the frame of the move that changed them.
        co_await NextFrame();
        OnRefreshGroups.Dispatch();
    });
}

// Splits the time left until the deadline into normal and bonus time. Supposing a bonus of 10 and
// a buffer of 1, an own turn with 30 seconds left gets 20 normal and 9 bonus. With only 6 left the
// normal time is -4, so the turn starts in its bonus time with 5. Without a bonus, 30 seconds
// become 29 for whoever plays.
void MYO_PlayerSeatView::StartTurn(const QString& timeout, bool useBonus, bool isMyTurn, bool /*playQuickSound*/)
{
    const double seconds = appModel->ServerTime.GetTimeSpan(timeout);
    double normalTime = seconds;
    double bonusTime = -1;
    if (useBonus) {
        bonusTime = std::min(seconds, TURNBONUSTIME);
        normalTime = seconds - TURNBONUSTIME;
        // The own input closes a second before the server's deadline.
        if (isMyTurn)
            bonusTime -= TURNBUFFERTIME;
    } else {
        normalTime -= TURNBUFFERTIME;
    }
    const auto cue = [this](double seek) { audioService->PlaySFX(MYO_AudioConstants::TURN_TIMER_COUNTDOWN, seek); };
    // Only the own turn sounds the countdown; other turns get an empty cue, which also replaces
    // one left from an earlier turn. Both countdowns carry it, so it can sound at the end of the
    // normal time and again at the end of the bonus.
    normal.SetCue(CountdownClip, isMyTurn ? games::Countdown::Cue(cue) : games::Countdown::Cue());
    bonus.SetCue(CountdownClip, isMyTurn ? games::Countdown::Cue(cue) : games::Countdown::Cue());
    normal.Start(normalTime);
    bonus.Start(bonusTime);
    timerStartValue = normal.IsRunning() ? normal.Remaining() : bonus.Remaining();
    if (isMyTurn)
        audioService->Vibrate();
    // The ring and its seconds show a frame later: the turn's own frame holds the moves and answers that came with it.
    ringShown.Stop();
    // The turn may end before the next frame comes, so IsTurnRunning is asked again there instead
    // of trusting the answer of this moment.
    ringShown = games::InTheNextFrame(*this, [this, shown = seconds > 0] {
        if (turnTimeFillerImage)
            turnTimeFillerImage->setVisible(shown && IsTurnRunning());
        if (IsTurnRunning())
            ShowTime(TurnSecondsLeft());
    });
    // Sent after both countdowns are started, because the mediator's handler asks at once whether
    // the turn is in its bonus time.
    OnStartTurn.Dispatch();
}

void MYO_PlayerSeatView::StopTurn()
{
    // Taken before anything is stopped, as it decides whether OnStopTurn is sent; a second call in
    // a row sends nothing. The visible ring counts too: when a countdown has just run out nothing
    // is running any more, yet the turn still has to be closed.
    const bool running = IsTurnRunning() || (turnTimeFillerImage && turnTimeFillerImage->isVisible());
    normal.Stop();
    bonus.Stop();
    ringShown.Stop();
    timerStartValue = 0;
    if (turnTimeFillerImage) {
        turnTimeFillerImage->setVisible(false);
        turnTimeFillerImage->SetFillAmount(0);
    }
    if (turnReamingTimeText && !turnReamingTimeText->PlainText().isEmpty())
        turnReamingTimeText->SetPlainText({});
    if (running)
        OnStopTurn.Dispatch();
}

MYO_PlayerSeatView::Elapsed MYO_PlayerSeatView::CountDown(double seconds)
{
    Elapsed elapsed;
    if (normal.IsRunning()) {
        // The part of the frame beyond the normal time is charged to the bonus: with 0.3 seconds
        // left and a frame of 0.5, the bonus loses 0.2. Until then the bonus countdown stands
        // still, although StartTurn has started both.
        const double overshoot = std::max(0.0, seconds - normal.Remaining());
        elapsed.normalEnded = normal.Advance(seconds);
        if (elapsed.normalEnded && bonus.IsRunning()) {
            bonus.Advance(overshoot);
            timerStartValue = TURNBONUSTIME;
        }
    } else if (bonus.IsRunning()) {
        elapsed.bonusEnded = bonus.Advance(seconds);
    } else {
        return elapsed;
    }
    // The ring and its seconds change on the grid of slow changes, each a redrawing of the window; an end at once.
    const qint64 step = games::SlowChangeStep();
    // The exchange stands first so that the step is stored even on a call where a countdown ends.
    // While the ring's first showing is still waiting for its frame, nothing is drawn here.
    if ((std::exchange(shownStep, step) != step || elapsed.normalEnded || elapsed.bonusEnded) && !ringShown.IsRunning())
        ShowTime(TurnSecondsLeft());
    return elapsed;
}

// Hands the card to the giveBack function if one is set, and destroys it otherwise. Null is let
// through because a card may vanish during its flight, leaving DrawCard's Ref empty.
void MYO_PlayerSeatView::GiveBack(MYO_CardView* card)
{
    if (!card)
        return;
    if (giveBack)
        giveBack(card);
    else
        Destroy(card);
}

void MYO_PlayerSeatView::ShowTime(double seconds)
{
    // Rounded up, so 4.2 seconds read as 5 and the number 1 stays until the time is up; at zero
    // the text is emptied.
    if (turnReamingTimeText)
        turnReamingTimeText->SetPlainText(seconds > 0 ? QString::number(int(std::ceil(seconds))) : QString());
    if (!turnTimeFillerImage)
        return;
    // The ring is measured against the bonus time, so it stays full while more than that is left
    // and shrinks only below it. The colour goes by the spent share, 1 - fill.
    const double fill = std::clamp(seconds / TURNBONUSTIME, 0.0, 1.0);
    turnTimeFillerImage->SetFillAmount(fill);
    turnTimeFillerImage->SetTint(gameplayAssets ? gameplayAssets->ColorAt(1 - fill) : games::TimerColor(1 - fill));
}

// Another player's card only flies to the seat, shrinks and is given back, since no cell holds it.
// An own card gets a cell in the last group and is shown whatever visiable says.
Tween MYO_PlayerSeatView::DrawCard(MYO_CardView* cardView, bool myPlayer, double time, bool visiable)
{
    if (!myPlayer) {
        const Ref<MYO_CardView> card(cardView);
        return cardView->Throw(Anchor(), {0, 0}, {OthersCardScale, OthersCardScale}, time, visiable)
            .OnComplete([seat = Ref<MYO_PlayerSeatView>(this), card] {
                if (seat)
                    seat->GiveBack(card);
            });
    }
    // The own cards are deselected and closed to input for the length of the flight;
    // EnableCardsInput opens them again when the sequence completes.
    for (MYO_PlayerCardCell* cell : GetCellCards()) {
        cell->SetSelected(false);
        if (MYO_CardView* card = cell->CardView())
            card->DisableInterable();
    }
    // With no group to take the card it goes back at once, or it would be left on the table
    // without an owner.
    if (GroupCells.isEmpty() || !GroupCells.last()) {
        GiveBack(cardView);
        return Tween();
    }
    MYO_PlayerCardCell* cell = GroupCells.last()->AddCardCell(cardView, false);
    RefreshGroups();
    // RefreshGroups works at the frame's end, so the short pause lets the row make room before the
    // card sets off for its cell.
    return Tween::Sequence(this).AppendInterval(DrawDelay).Append(cell->ThrowCard(time, true)).OnComplete([this] {
        EnableCardsInput();
    });
}

Tween MYO_PlayerSeatView::ThrowCard(MYO_CardCell* cardCell, bool myPlayer, double time, bool autoThrow, bool visiable)
{
    MYO_CardView* card = cardCell->CardView();
    if (!card)
        return Tween();
    // The card starts from the seat's anchor when the player did not move it by hand: another
    // player's card, an automatic throw or one without a flight. An own throw starts from where
    // the card lies.
    if (time <= 0 || autoThrow || !myPlayer) {
        Transform::SetWorldPosition(card, Transform::WorldPosition(Anchor()));
        Transform::SetWorldRotation(card, Transform::WorldRotation(Anchor()));
    }
    const Ref<MYO_CardCell> cell(cardCell);
    return cardCell->ThrowCard(time, visiable).OnComplete([cell] {
        if (!cell)
            return;
        cell->Reset(true);
        // The card is looked up again after the reset, as the cell may no longer hold one. A card
        // left hidden is shown at once, with no animation.
        if (MYO_CardView* shown = cell->CardView(); shown && !shown->isVisible()) {
            shown->setVisible(true);
            shown->SetVisibility(true, 0);
        }
    });
}

void MYO_PlayerSeatView::PlayMessageAnimation(const QString& message)
{
    if (messageBubble)
        messageBubble->PlayMessageAnimation(message);
}

void MYO_PlayerSeatView::PlayEmoticon(int emojiIndex)
{
    if (emoticonsView)
        emoticonsView->PlayAnimation(emojiIndex);
}

// Glides a copy of the picture to the position while the seat itself stays put with its picture
// and plates hidden. The copy goes to the caller through moveObject, and nothing here removes it
// when the tween ends. ReserveSeat shows the picture again.
Tween MYO_PlayerSeatView::MoveToPosition(QPointF position, double time, QQuickItem*& moveObject)
{
    QQuickItem* picture = avatar ? static_cast<QQuickItem*>(avatar.Get()) : this;
    auto* copy = new GreyPicture(parentItem());
    copy->setSize(picture->size());
    copy->SetSource(avatar ? avatar->Source() : QUrl());
    Transform::SetWorldPosition(copy, Transform::WorldPosition(picture));
    Transform::SetWorldRotation(copy, Transform::WorldRotation(picture));
    moveObject = copy;
    // Without an avatar the seat itself stands in as the picture, and it must not be hidden, or
    // everything on it would vanish too.
    for (QQuickItem* plate :
         {picture, static_cast<QQuickItem*>(nameFrame.Get()), static_cast<QQuickItem*>(stateFrame.Get())})
        if (plate && plate != this)
            plate->setVisible(false);
    return Tween::Move(this, copy, position, time).SetEase(Ease::InOutQuad);
}

// Adds up the groups' points, skipping groups without data, and caps the sum at MostPoints.
int MYO_PlayerSeatView::GetScore() const
{
    int score = 0;
    for (const Ref<MYO_GroupCell>& group : GroupCells)
        if (group && group->Vo)
            score += group->Vo->score;
    return std::clamp(score, 0, MYO_GameRuleUtils::MostPoints);
}

void MYO_PlayerSeatView::SetUIScore(int score)
{
    if (!scoreText)
        return;
    const QString text =
        QStringLiteral("%1%2 %3")
            .arg(localizationService->GetText("MYO_GameResult_007"), localizationService->GetText("Symbol_011"))
            .arg(score);
    // RefreshGroupInformation calls this after each refresh, often with the same score, so the
    // label is touched only if its text differs or was not set as a localized one.
    if (scoreText->Text() != text || !scoreText->IsLocalized())
        localizationService->LocalizeText(scoreText, text, false);
}

void MYO_PlayerSeatView::SetActiveScoreFrame(bool active)
{
    if (!scoreFrame)
        return;
    // Reset whether the frame opens or closes, so it opens at 0 and not with an earlier round's
    // points; the next group refresh fills in the sum.
    SetUIScore(0);
    scoreFrame->setVisible(active);
}

void MYO_PlayerSeatMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(gameSignals->CalcuateGroupValidation, &MYO_PlayerSeatMediator::OnCalculateGroupValidation);
    Listen(gameSignals->OnBeginCardDrag, [this] { view->SetEnableCardLayout(false); });
    Listen(gameSignals->OnEndCardDrag, [this] { view->SetEnableCardLayout(true); });
    Listen(gameSignals->EnablePlayerInput, &MYO_PlayerSeatMediator::EnableGameInput);
    Listen(view->OnRefreshGroups, &MYO_PlayerSeatMediator::RefreshGroupInformation);
    Listen(view->OnInfoButtonClicked, &MYO_PlayerSeatMediator::OpenPlayerInfo);
    // A turn that starts in its bonus time never reports the end of a normal time, so CountDown
    // would not raise the dialog for it; it is raised here.
    Listen(view->OnStartTurn, [this] {
        if (view->InBonusTime())
            UpdateTableDialog();
    });
    Listen(view->OnStopTurn, [this] {
        // During the declaration the dialog is left as it is, so the end of a turn does not take
        // it away.
        if (gameModel->GameStatus != MYO_GameStatus::DECLARE_CARDS)
            gameSignals->HideTableDialog.Dispatch();
        if (IsOwnSeat())
            audioService->StopSFX();
    });
    Listen(appSignals->UpdateInternal, &MYO_PlayerSeatMediator::CountDown);
    Listen(gameSignals->OnDealCards, &MYO_PlayerSeatMediator::CompleteCardsAnimation);
    Listen(gameSignals->OnDrawCard, &MYO_PlayerSeatMediator::OnDrawCard);
    Listen(gameSignals->OnThrowCard, &MYO_PlayerSeatMediator::OnThrowCard);
    Listen(gameSignals->OnRoundEnded, [this] {
        if (playerInfoPopup)
            panelSignals->ClosePanel.Dispatch(playerInfoPopup.Get());
        playerInfoPopup = nullptr;
    });
}

void MYO_PlayerSeatMediator::OnRemove()
{
    drawCardSequence.Kill();
    throwCardSequence.Kill(true);
    MVK_EventMediator::OnRemove();
}

// An empty seat is nobody's own, and without a current table no seat is.
bool MYO_PlayerSeatMediator::IsOwnSeat() const
{
    const std::optional<MYO_TableVo>& table = gameModel->CurrentTable;
    return table && !view->PlayerId.isEmpty() && table->IsMe(view->PlayerId);
}

void MYO_PlayerSeatMediator::CountDown(double seconds)
{
    const MYO_PlayerSeatView::Elapsed elapsed = view->CountDown(seconds);
    // Read before the signals go out, so the log below still has the name if a handler empties the
    // seat.
    const QString name = view->Player ? view->Player->playerInfo.GetName() : QString();
    if (elapsed.normalEnded) {
        gameSignals->OnTurnInputTimeEnd.Dispatch(view->PlayerId);
        // Only a turn with bonus time left goes on into it.
        if (view->InBonusTime()) {
            UpdateTableDialog();
            Log("CountDown", "Player {0} using the bonus time.", name);
        }
    }
    if (elapsed.bonusEnded) {
        gameSignals->OnBonusTurnInputTimeEnd.Dispatch(view->PlayerId);
        // Comes after the signal, which still needs the player's id and the running state. A
        // normal time that ends without a bonus is only reported here; the turn is not stopped by
        // it.
        view->StopTurn();
        Log("CountDown", "Player {0} bonus time ended.", name);
    }
}

// Tells whose bonus time is running, with one text for the own seat and one that names another
// player. Outside drawing and discarding the dialog is hidden instead.
void MYO_PlayerSeatMediator::UpdateTableDialog()
{
    const QString& status = gameModel->GameStatus;
    if (status != MYO_GameStatus::DRAW_CARD && status != MYO_GameStatus::DISCARD) {
        gameSignals->HideTableDialog.Dispatch();
        return;
    }
    const QString name = view->Player ? view->Player->playerInfo.GetName() : QString();
    // The system's English texts, and Hindi in Hindi; the name is the server's, so it is escaped.
    gameSignals->ShowTableDialog.Dispatch(
        IsOwnSeat() ? localizationService->GetText("MYO_Dialog_503")
                    : Format(localizationService->GetText("MYO_Dialog_504"), Markup::Escape(name)),
        false);
}

// Jumps both flights to their end before they are dropped, so their closing steps still run: the
// card given back, the cell reset and the input opened again.
void MYO_PlayerSeatMediator::CompleteCardsAnimation()
{
    drawCardSequence.Complete();
    drawCardSequence.Kill();
    throwCardSequence.Complete();
    throwCardSequence.Kill();
}

void MYO_PlayerSeatMediator::OnDrawCard(const QString& playerId, MYO_CardView* card, double time, bool visiable)
{
    // The signal reaches the mediator of every seat, and each picks out its own player by the id.
    if (playerId != view->PlayerId || !card)
        return;
    const bool mine = IsOwnSeat();
    if (mine)
        audioService->StopSFX();
    drawCardSequence.Kill(true);
    drawCardSequence = view->DrawCard(card, mine, time, visiable);
}

void MYO_PlayerSeatMediator::OnThrowCard(const QString& playerId, MYO_CardCell* cell, double time, bool autoThrow)
{
    if (playerId != view->PlayerId || !cell || !cell->CardView())
        return;
    const bool mine = IsOwnSeat();
    // Only another player's card thrown on the finish cell stays face down; an own card and any
    // ordinary discard are shown.
    const bool visiable = mine || !qobject_cast<MYO_FinishCardCell*>(cell);
    if (mine) {
        // The refresh waits for the frame's end, so it checks the groups as they stand after the
        // throw started below.
        view->RefreshGroups();
        audioService->StopSFX();
    }
    cell->CardView()->setVisible(true);
    throwCardSequence.Kill(true);
    throwCardSequence = view->ThrowCard(cell, mine, time, autoThrow, visiable);
}

void MYO_PlayerSeatMediator::OnCalculateGroupValidation(bool sendGroupReq)
{
    view->RefreshGroups([this, sendGroupReq] {
        // The table is read inside the callback, not before it, because it may have changed by the
        // frame's end. Only the own player's regrouping is announced.
        const std::optional<MYO_TableVo>& table = gameModel->CurrentTable;
        if (sendGroupReq && table && table->IsMe(view->PlayerId))
            gameSignals->OnGroupCardChanged.Dispatch();
    });
}

void MYO_PlayerSeatMediator::OpenPlayerInfo()
{
    if (!view->Player)
        return;
    MVK_PlayeInfoPopupVo popup(MYO_PanelConstants::MYO_PopupNames::PLAYER_INFO_POPUP);
    popup.playerInfoVo = view->Player->playerInfo;
    // Kept so that OnRoundEnded can close the popup if it is still open then.
    popup.OnCreated = Guard([this](MVK_PanelView* panel) { playerInfoPopup = panel; });
    OpenPanel(popup);
}

void MYO_PlayerSeatMediator::EnableGameInput()
{
    view->SetActiveScoreFrame(view->IsTaken() && view->Player->Playing());
}

void MYO_PlayerSeatMediator::RefreshGroupInformation()
{
    int pure = 0;
    int impure = 0;
    // The sequences are counted from the own player's groups in the model, not from this seat's
    // cells. A bool adds 0 or 1, so groups that are not valid count for nothing.
    for (const MYO_GroupCardVo* group : gameModel->MyPlayerCardGroups.InOrder()) {
        pure += group->valid && group->groupState == MYO_GroupState::PureSequence;
        impure += group->valid && group->groupState == MYO_GroupState::ImpureSequence;
    }
    // Two sequences are needed, at least one of them pure: two pure will do, as will one pure with
    // one impure, but two impure or a single pure will not.
    const bool met = pure >= 2 || (pure >= 1 && impure >= 1);
    gameModel->MinRequirmentForValidDeclaration = met;
    for (const Ref<MYO_GroupCell>& group : view->GroupCells)
        if (group)
            group->RefreshGroupInfo(met);
    view->SetUIScore(view->GetScore());
}

} // namespace ostrel::rummy
