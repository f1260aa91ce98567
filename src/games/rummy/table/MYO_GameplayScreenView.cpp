/*
 * Runs the Rummy table's screen and lends out the card views, hand cells and groups shown on it.
 * PrepareSpares stocks `spares` ahead of a deal and the Instantiate methods take from it. OnCreate
 * gives the deck cells and seats a callback through which a card they let go comes back to
 * GiveBackCard, which cleans it for the next InstantiateCard. The rest writes table details to
 * labels and turns a turn's status into which decks accept input. ResetView clears the table's
 * details and then calls NewGame, which by itself clears only the round.
 */
#include "games/rummy/table/MYO_GameplayScreenView.h"

#include "core/profile/Avatars.h"
#include "core/services/MVK_IAudioService.h"
#include "core/services/MVK_ILocalizationService.h"
#include "games/common/drag/DragTable.h"
#include "games/rummy/protocol/MYO_AssetConstants.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Transform.h"
#include "ui/pictures/GreyPicture.h"

namespace ostrel::rummy {

void MYO_GameplayScreenView::OnCreate()
{
    MVK_PanelView::OnCreate();
    spares.SetHome(closedeckContainer);
    // Each draw and throw lets a card view go and takes another: the same views go round rather than being built.
    const std::function<void(games::CardView*)> giveBack = GiveBackHere();
    // Hand cells are missing here because they are taken from the spares later;
    // InstantiateHandCell gives each its callback then.
    for (MYO_CardCell* cell :
         std::initializer_list<MYO_CardCell*>{openDeckCardCell, closeDeckCardCell, finishDeckCardCell, wildCardCell})
        cell->GiveCardsBackTo(giveBack);
    for (const QList<Ref<MYO_PlayerSeatView>>* seats : {&playerSeatsView, &pairSeatsView})
        for (const Ref<MYO_PlayerSeatView>& seat : *seats)
            if (seat)
                seat->GiveCardsBackTo(giveBack);
}

void MYO_GameplayScreenView::OnEnable()
{
    MVK_PanelView::OnEnable();
    audioService->PlayBGM(MYO_AudioConstants::GAMEPLAY_BGM);
    ReadAvatarsAhead();
    Listen(tableFrame->BackButtonClicked, [this](bool closeAtOnce) { BackButtonClicked.Dispatch(closeAtOnce); });
    ListenToClick(ruleButton->Clicked, RuleButtonClicked);
}

// Undoes OnEnable: each signal listened to there is let go here, so that showing the screen again
// does not leave two listeners on one button. The frame also goes back to having no table, so the
// next showing does not start with this one's.
void MYO_GameplayScreenView::OnDisable()
{
    MVK_PanelView::OnDisable();
    audioService->StopMusic();
    StopListening(tableFrame->BackButtonClicked);
    tableFrame->SetHasTable(false);
    StopListening(ruleButton->Clicked);
}

// For a new table rather than a new round: the names, the point value and its panel go as well,
// and the frame returns to fetching the profile. The panel stays hidden until
// SetPointVariationInfo shows it.
void MYO_GameplayScreenView::ResetView()
{
    variationText->SetPlainText({});
    roomcodeText->SetPlainText({});
    BackButtonInteractable(true, true);
    pointVariationPanel->setVisible(false);
    pointValueText->SetPlainText({});
    NewGame();
    SetFetchingProfile();
}

// Clears the cards of a round but keeps the table's labels, so it can run between rounds at one
// table. Input goes off first, and the deck container is hidden until SetTableDeckActive shows it
// for a deal.
void MYO_GameplayScreenView::NewGame()
{
    DisableCardCells();
    openDeckCardCell->Reset(false);
    finishDeckCardCell->Reset(false);
    wildCardCell->Reset(false);
    for (const Ref<MYO_PlayerSeatView>& seat : playerSeatsView)
        if (seat)
            seat->ResetSeat();
    SetTableDeckActive(false);
}

void MYO_GameplayScreenView::DisableCardCells()
{
    openDeckCardCell->SetInteractable(false);
    closeDeckCardCell->SetInteractable(false);
    finishDeckCardCell->SetInteractable(false);
}

namespace {

constexpr auto CardTemplate = "MYO_Card";
constexpr auto HandCellTemplate = "MYO_HandCardCell";
constexpr auto GroupTemplate = "MYO_Group";

} // namespace

MYO_CardView* MYO_GameplayScreenView::InstantiateCard()
{
    return spares.Take<MYO_CardView>(CardTemplate, closedeckContainer);
}

// The pool tells its stocks apart by key. Asking by component instead of by name gives the result
// a separate stock, which InstantiateCard cannot use up during play.
QQmlComponent* MYO_GameplayScreenView::ResultCardTemplate()
{
    // The same template under its component: spares of their own, built after the turn's.
    return &Stage::Get().GetTemplates().Get(CardTemplate);
}

MYO_CardView* MYO_GameplayScreenView::TakeSpareCard(QQuickItem* parent)
{
    QQmlComponent* result = ResultCardTemplate();
    // The count is checked first because Take would build a view when none is spare, and this
    // method must return null instead. Only PrepareSpares fills this stock: GiveBackCard files
    // views under the template's name.
    return spares.Spare(result) > 0 ? spares.Take<MYO_CardView>(result, parent) : nullptr;
}

MYO_PlayerCardCell* MYO_GameplayScreenView::InstantiateHandCell(QQuickItem* row)
{
    auto* cell = spares.Take<MYO_PlayerCardCell>(HandCellTemplate, row);
    // Set on every take, as a new cell has no callback yet and OnCreate could not reach it.
    cell->GiveCardsBackTo(GiveBackHere());
    return cell;
}

std::function<void(games::CardView*)> MYO_GameplayScreenView::GiveBackHere()
{
    // The callback is stored in cells and seats and may run while the screen is being torn down,
    // so it holds the view weakly. A captured `this` could dangle; with the view gone there is no
    // pool left, and the card is destroyed.
    return [view = Weak<MYO_GameplayScreenView>(this)](games::CardView* card) {
        if (view)
            view->GiveBackCard(card);
        else
            Destroy(card);
    };
}

// Takes back a card of this game that no pointer holds; any other is destroyed. A dragged view
// must not enter the pool, since the drag would go on moving a card that has since been lent out
// for another place.
void MYO_GameplayScreenView::GiveBackCard(games::CardView* card)
{
    auto* view = qobject_cast<MYO_CardView*>(card);
    const games::DragTable* table = games::DragTable::Of(card);
    const games::CardDrag* drag = table ? table->Dragged() : nullptr;
    // One still held by the pointer ends its drag as it goes.
    if (!view || (drag && drag->Card() == card)) {
        Destroy(card);
        return;
    }
    // Tweens end before the values are reset, or one still running would overwrite them. Without
    // the reset, a card that faded out or turned in flight would come back transparent or tilted.
    Tween::KillAll(view);
    Transform::SetRotation(view, 0);
    Transform::SetScale(view, 1);
    view->setOpacity(1);
    spares.GiveBack(CardTemplate, view);
}

MYO_GroupCell* MYO_GameplayScreenView::InstantiateGroup()
{
    auto* group = spares.Take<MYO_GroupCell>(GroupTemplate, closedeckContainer);
    // The group keeps this function and calls it whenever it needs a cell, so it too holds the
    // view weakly and yields null once the screen has gone.
    group->TakeCellsFrom([view = Weak<MYO_GameplayScreenView>(this)](QQuickItem* row) {
        return view ? view->InstantiateHandCell(row) : nullptr;
    });
    return group;
}

void MYO_GameplayScreenView::PrepareSpares(int cards, int groups, int resultCards)
{
    // In the order that a deal takes them.
    spares.Keep(GroupTemplate, groups);
    // Cards and hand cells are kept in equal number, as a card in the hand lies in a cell of its
    // own. With TurnSpareCards and TurnSpareGroups that makes one group, four cards and four
    // cells, and no result cards by default.
    spares.Keep(CardTemplate, cards);
    spares.Keep(HandCellTemplate, cards);
    spares.Keep(ResultCardTemplate(), resultCards);
}

void MYO_GameplayScreenView::SetTableInfo(const QString& tableId, const QString& roundId, const QString& variation)
{
    // Table "T1" with round "R2" shows "T1 / R2"; before a round has an id, it shows "T1" alone.
    roomcodeText->SetPlainText(roundId.isEmpty() ? tableId : tableId + " / " + roundId);
    variationText->SetPlainText(variation);
}

void MYO_GameplayScreenView::SetPointVariationInfo(const QString& pointValue)
{
    pointValueText->SetPlainText(localizationService->GetText("MYO_Gameplay_001")
                                 + localizationService->GetText("Symbol_011") + " "
                                 + localizationService->LocalizeNumber(pointValue));
    pointVariationPanel->setVisible(true);
}

// Sets all three decks in each case, so the result does not depend on the status before.
void MYO_GameplayScreenView::HighlightCardCells(MYO_TurnStatus turnStatus)
{
    switch (turnStatus) {
    case MYO_TurnStatus::NONE:
        DisableCardCells();
        break;
    case MYO_TurnStatus::DRAW:
        openDeckCardCell->SetInteractable(true);
        closeDeckCardCell->SetInteractable(true);
        finishDeckCardCell->SetInteractable(false);
        break;
    // The closed deck goes off because the draw is over; the open pile stays on, and the finish
    // slot comes on as the other place for a card.
    case MYO_TurnStatus::DISCARD:
        openDeckCardCell->SetInteractable(true);
        closeDeckCardCell->SetInteractable(false);
        finishDeckCardCell->SetInteractable(true);
        break;
    }
}

void MYO_GameplayScreenView::ReadAvatarsAhead()
{
    // Learning a portrait's size reads its art, once: done one a frame while the table is awaited, it leaves the
    // frames that seat the players.
    StartRoutine([this]() -> Routine {
        // Lives in the routine across its frames and stays hidden: it serves only to load each
        // source, one avatar a frame.
        GreyPicture reader;
        reader.setVisible(false);
        for (int avatar = 0; avatar < Avatars::Count; ++avatar) {
            reader.SetSource(Avatars::Sprite(avatar));
            co_await NextFrame();
        }
    });
}

void MYO_GameplayScreenView::SetActiveLoadingView(bool active, const QString& tableText)
{
    tableFrame->SetActiveLoadingView(active, tableText);
}

} // namespace ostrel::rummy
