#include "games/rummy/seats/MYO_PlayerSeatView.h"

#include "core/panels/MVK_RecordPanelVo.h"
#include "core/services/MVK_IAudioService.h"
#include "core/services/MVK_ILocalizationService.h"
#include "games/rummy/cards/MYO_CardCells.h"
#include "games/rummy/cards/MYO_GameRuleUtils.h"
#include "games/rummy/model/MYO_GameSignals.h"
#include "games/rummy/model/MYO_IGameModel.h"
#include "games/rummy/protocol/MYO_AssetConstants.h"
#include "platform/scene/Transform.h"

namespace ostrel::rummy {

void MYO_PlayerSeatView::OnCreate()
{
    if (InfoButtton)
        ListenToClick(InfoButtton->Clicked, OnInfoButtonClicked);
}

void MYO_PlayerSeatView::ReserveSeat(const QString& playerId, const MVK_PlayerInfoVo& playerInfo, const QString& state)
{
    PlayerId = playerId;
    Player = MYO_PlayerVo{.playerId = playerId, .playerInfo = playerInfo, .status = state};
    SetAvatar(playerInfo.GetAvatarSprite());
    SetName(playerInfo.GetName());
    SetState(state);
    if (seatReservedPanel)
        seatReservedPanel->setVisible(true);
    cardCellParent->SetArranging(true);
}

void MYO_PlayerSeatView::ResetSeat()
{
    PlayerId.clear();
    Player.reset();
    if (seatReservedPanel)
        seatReservedPanel->setVisible(false);
    SetName({});
    SetAvatar({});
    SetDealer(false);
    SetActiveScoreFrame(false);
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
    if (nameText)
        nameText->SetPlainText(name);
}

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
    if (stateText && isOut)
        stateText->SetKey(state == WAIT ? "MYO_Gameplay_006" : "MYO_Gameplay_007");
    if (Player)
        Player->status = state;
    if (std::exchange(seatState, state) != state)
        Q_EMIT seatStateChanged();
}

void MYO_PlayerSeatView::SetDealer(bool active)
{
    if (dealerObject)
        dealerObject->setVisible(active);
}

void MYO_PlayerSeatView::Drop()
{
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
    GroupCells.removeAll(groupCell);
    groupCell->ResetWithClearData();
}

void MYO_PlayerSeatView::ResetGroupCell()
{
    for (const Ref<MYO_GroupCell>& group : std::exchange(GroupCells, {}))
        if (group)
            group->Reset();
}

void MYO_PlayerSeatView::SetCells()
{
    ResetGroupCell();
}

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

Tween MYO_PlayerSeatView::ArrangeCardDefaultToGroups(double time)
{
    if (GroupCells.isEmpty() || !GroupCells.first())
        return Tween::Sequence(this);
    MYO_GroupCell* dealt = GroupCells.first();
    dealt->layoutGroup->SetMoveDuration(0);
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
    refresh.Stop();
    refresh = StartRoutine([this, onComplete = std::move(onComplete)]() -> Routine {
        co_await EndOfFrame();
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
        OnRefreshGroups.Dispatch();
        if (onComplete)
            onComplete();
    });
}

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
    localizationService->LocalizeText(scoreText, text, false);
}

void MYO_PlayerSeatView::SetActiveScoreFrame(bool active)
{
    if (!scoreFrame)
        return;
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
}

void MYO_PlayerSeatMediator::OnCalculateGroupValidation(bool sendGroupReq)
{
    view->RefreshGroups([this, sendGroupReq] {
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
    for (const MYO_GroupCardVo* group : gameModel->MyPlayerCardGroups.InOrder()) {
        pure += group->valid && group->groupState == MYO_GroupState::PureSequence;
        impure += group->valid && group->groupState == MYO_GroupState::ImpureSequence;
    }
    const bool met = pure >= 2 || (pure >= 1 && impure >= 1);
    gameModel->MinRequirmentForValidDeclaration = met;
    for (const Ref<MYO_GroupCell>& group : view->GroupCells)
        if (group)
            group->RefreshGroupInfo(met);
    view->SetUIScore(view->GetScore());
}

} // namespace ostrel::rummy
