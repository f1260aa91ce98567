/*
 * Keeps one group of the hand in step on screen and in its record, as cells join, leave or are
 * dragged in. Signals drive it while it is enabled: a drag over its edge takes the card in, the
 * end of the drag asks for a new judgement, and a new group takes the selected cells away.
 * SetGroupSequenceValidation fills in the record's kind and points, which RefreshGroupInfo then
 * turns into the label. Vo is a plain pointer, owned here only when SetGroup had to make the
 * record itself.
 */
#include "games/rummy/cards/MYO_GroupCell.h"

#include "core/logging/MVK_Debug.h"
#include "core/services/MVK_ILocalizationService.h"
#include "games/common/drag/DragTable.h"
#include "games/rummy/cards/MYO_CardCells.h"
#include "games/rummy/cards/MYO_GameRuleUtils.h"
#include "games/rummy/model/MYO_GameSignals.h"
#include "games/rummy/model/MYO_IGameModel.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Transform.h"

namespace ostrel::rummy {

namespace {

/// The key of a kind's name, which the wire spells in English.
QString KindKey(MYO_GroupState state)
{
    // The key follows the enum's numbers plus one, padded to three digits: PureSequence, which is
    // 1, gives "MYO_Group_002". Reordering the enum would change which name is shown.
    return QStringLiteral("MYO_Group_%1").arg(int(state) + 1, 3, 10, QChar(u'0'));
}

MYO_PlayerCardCell* DraggedCell(const QQuickItem* below)
{
    // Null when there is no table, nothing is being dragged, or the card's home is another kind of
    // cell.
    const games::DragTable* table = games::DragTable::Of(below);
    const games::CardDrag* drag = table ? table->Dragged() : nullptr;
    return drag ? qobject_cast<MYO_PlayerCardCell*>(drag->Home()) : nullptr;
}

} // namespace

void MYO_GroupCell::OnCreate()
{
    // Stays hidden until RefreshGroupInfo has something to show.
    groupInfoContainer->setVisible(false);
}

void MYO_GroupCell::OnEnable()
{
    Listen(gameSignals->OnCardDrag, &MYO_GroupCell::OnCardDrag);
    Listen(gameSignals->OnEndCardDrag, &MYO_GroupCell::OnEndDrag);
    Listen(gameSignals->CreateGroup, &MYO_GroupCell::OnNewGroupCreate);
}

void MYO_GroupCell::OnDisable()
{
    switchGroup.Kill();
    // Cleared by hand because the callback that normally does so belongs to the tween just killed;
    // left set, it would make OnCardDrag ignore later drags.
    switchPositionInProgess = false;
    StopListening(gameSignals->OnCardDrag);
    StopListening(gameSignals->OnEndCardDrag);
    StopListening(gameSignals->CreateGroup);
}

void MYO_GroupCell::SetGroup(MYO_GroupCardVo* vo)
{
    // ownVo keeps the new record alive. A record passed in is not owned and must outlive its use
    // here.
    if (!vo) {
        ownVo = std::make_unique<MYO_GroupCardVo>();
        vo = ownVo.get();
    }
    Vo = vo;
}

MYO_PlayerCardCell* MYO_GroupCell::AddCardCell(MYO_CardView* cardView, bool setParant)
{
    MYO_PlayerCardCell* cell = cellSource ? cellSource(layoutGroup) : nullptr;
    if (!cell)
        cell = qobject_cast<MYO_PlayerCardCell*>(Stage::Get().Instantiate(cardCellTemplate, layoutGroup));
    if (!cell)
        throw std::logic_error("The group's cell template is no MYO_PlayerCardCell");
    cell->SetMoveDuration(layoutGroup->MoveDuration());
    // The card goes in before the group, as the other AddCardCell reads the card from the cell it
    // is given.
    cell->SetCard(cardView, setParant);
    cell->SetGroup(this);
    return cell;
}

void MYO_GroupCell::AddCardCell(MYO_PlayerCardCell* cardCell)
{
    if (!Vo)
        SetGroup(nullptr);
    const MYO_CardView* card = cardCell->CardView();
    // The record may already hold the card, as when cells are built from an existing group, so it
    // is added only if absent.
    if (card && card->Vo && !Vo->ContainCard(card->Vo->ToString()))
        Vo->AddCard(card->Vo);
    if (cardCell->parentItem() != layoutGroup)
        Transform::SetParent(cardCell, layoutGroup, Transform::Keep::World);
    cardCells.append(cardCell);
}

bool MYO_GroupCell::RemoveCardCell(MYO_PlayerCardCell* cardCell)
{
    const MYO_CardView* card = cardCell->CardView();
    // The record goes first: if it does not hold the card, the cell list is left untouched.
    if (!Vo || !card || !card->Vo || !Vo->RemoveCard(*card->Vo))
        return false;
    return cardCells.removeAll(cardCell) > 0;
}

void MYO_GroupCell::SetGroupSequenceValidation()
{
    if (!Vo)
        return;
    QList<MYO_CardVo> cards;
    for (const MYO_Card& card : Vo->cardVos)
        cards.append(*card);
    // Sets the full points again, even where RefreshGroupInfo had set the score to 0.
    const auto identity = MYO_GameRuleUtils::CardsIdentity(cards, Vo->groupState);
    Vo->valid = identity.valid;
    Vo->score = identity.points;
}

void MYO_GroupCell::RefreshGroupInfo(bool minRequirementMet)
{
    if (!Vo)
        return;
    const bool isPure = Vo->groupState == MYO_GroupState::PureSequence;
    // Three 7s show as "Set (21)" until the hand meets the minimum, then as "Set" with a score of
    // 0. The 0 is written to the record, so the group must be judged again before a refresh that
    // should show its points.
    const bool isFree = Vo->valid && (minRequirementMet || isPure);
    if (isFree)
        Vo->score = 0;
    groupCategoryImage->SetSource(isFree ? validSequenceSprite : invalidSequenceSprite);
    // Until the hand may be declared, a valid group that still counts shows no picture.
    groupCategoryImage->setVisible(isFree || !Vo->valid || minRequirementMet);
    const QString kind = localizationService->GetText(KindKey(Vo->groupState));
    const QString text = isFree ? kind : QStringLiteral("%1 (%2)").arg(kind).arg(Vo->score);
    // Every regrouping refreshes every group: a label that says the same is not laid out again.
    if (groupCategoryText->Text() != text || !groupCategoryText->IsLocalized())
        localizationService->LocalizeText(groupCategoryText, text, false);
    groupInfoContainer->setVisible(true);
}

void MYO_GroupCell::EnableCellInput()
{
    for (const Ref<MYO_PlayerCardCell>& cell : cardCells)
        if (cell && cell->Card())
            cell->Card()->SetInteractable(true);
}

void MYO_GroupCell::Reset()
{
    // Goes through a copy, so a change to cardCells while a cell resets cannot upset the loop.
    for (const Ref<MYO_PlayerCardCell>& cell : QList(cardCells))
        if (cell)
            cell->Reset(false);
    cardCells.clear();
    Destroy(this);
}

void MYO_GroupCell::ResetWithClearData()
{
    if (Vo && gameModel->MyPlayerCardGroups.Find(Vo->Id))
        gameModel->MyPlayerCardGroups.Remove(Vo->Id);
    // Dropped before Reset, so that the cells cannot reach the removed record through this group.
    Vo = nullptr;
    Reset();
}

void MYO_GroupCell::OnCardDrag()
{
    MYO_PlayerCardCell* dragged = DraggedCell(this);
    // A card already in this group needs no switch, and one switch must finish before the next
    // begins.
    if (switchPositionInProgess || !dragged || dragged->Group() == this || !dragged->Card())
        return;
    const QRectF card = Transform::WorldBounds(dragged->Card());
    const auto [left, right] = MYO_GameExtensions::Is_rectsInsideLeftOrRight(card, Transform::WorldBounds(this));
    // Should both sides report a hit, the left one wins.
    if (left || right)
        SwitchGroup(dragged, left);
}

void MYO_GroupCell::SwitchGroup(MYO_PlayerCardCell* dragged, bool left)
{
    switchPositionInProgess = true;
    if (dragged->Group() != this) {
        IsGroupChanged = true;
        dragged->SetGroup(this);
    }
    // The count is taken after SetGroup, so that it reflects the row as it then stands; with four
    // children the right end is index 3.
    Transform::SetSiblingIndex(dragged, left ? 0 : int(layoutGroup->childItems().size()) - 1);
    // Holds off further switches into this group for as long as the row takes to glide.
    switchGroup = Tween::Sequence(this).AppendInterval(layoutGroup->MoveDuration()).AppendCallback([this] {
        switchPositionInProgess = false;
    });
}

void MYO_GroupCell::OnEndDrag()
{
    // Reads and clears the flag in one step, so a group that took the card in asks for one
    // judgement per drag and the others ask for none.
    if (std::exchange(IsGroupChanged, false))
        gameSignals->CalcuateGroupValidation.Dispatch(true);
}

void MYO_GroupCell::OnNewGroupCreate(const QList<MYO_Card>&)
{
    // RemoveCardCell shortens cardCells, so the loop runs over a copy. The signal's own card list
    // is not used: the selection decides which cells leave.
    for (const Ref<MYO_PlayerCardCell>& cell : QList(cardCells)) {
        if (!cell || !cell->Selected())
            continue;
        cell->SetSelected(false);
        // RemoveCardCell needs the cell's card to find the record, so it runs before the cell is
        // reset.
        if (RemoveCardCell(cell)) {
            cell->Reset(false);
            continue;
        }
        MVK_Debug::LogErrorFormat("remove card {0} is not the group {1}",
                                  cell->CardView() && cell->CardView()->Vo ? cell->CardView()->Vo->ToString() : "",
                                  Id());
    }
}

} // namespace ostrel::rummy
