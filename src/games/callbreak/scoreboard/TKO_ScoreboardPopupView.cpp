/*
 * Shows a scoreboard as one panel per player and a scrolling list with one row per round. On start
 * the view puts up the loader, then either asks for what the game model already holds or sends a
 * table id, which the mediator passes on to the game signals. Both ways end in OnSetScoreboard,
 * which chooses between the warning and the scores. Panels and rows are both read from the model's
 * ScoreBoardVo, the rows through the list delegate methods.
 */
#include "games/callbreak/scoreboard/TKO_ScoreboardPopupView.h"

#include "core/logging/MVK_Debug.h"
#include "core/services/MVK_ILocalizationService.h"
#include "games/callbreak/rules/TKO_TableRules.h"

#include <algorithm>

namespace ostrel::callbreak {

namespace {

constexpr double RowHeight = 100;
/// The panel is laid out for this many rounds; more scroll.
constexpr int ShownRounds = 4;

} // namespace

void PlayerData::Show(const Scoreboard* line, bool isLeader)
{
    LeadingPlayerStrip->setVisible(line && isLeader);
    PlayerName->SetPlainText(line ? line->GetName() : QString());
    TotalScore->SetPlainText(line ? line->totalScore : QString());
    PlayerProfilePic->SetSource(line ? line->GetAvatarSprite() : QUrl());
}

void TKO_ScoreboardCellView::Initialize(const QList<Scoreboard>& scoreboard, int cellIndex,
                                        const QList<int>& leadingPlayerIndex)
{
    localizationService->LocalizeText(
        roundText, localizationService->GetText("TKO_Scoreboard_004") + ' ' + QString::number(cellIndex + 1), false);
    // The index is the player's place in the labels, the lines and the leaders alike, so the three
    // must keep one order. A label without a line goes blank, and value() gives an empty text
    // where a line has fewer rounds than this row.
    for (int index = 0; index < playerScoresText.size(); ++index) {
        const Ref<Label>& score = playerScoresText[index];
        const bool isLeader = leadingPlayerIndex.contains(index);
        score->SetColor(QColor::fromRgba(isLeader ? selectedTextColor : notSelectedTextColor));
        score->SetPlainText(index < scoreboard.size() ? scoreboard[index].scores.value(cellIndex) : QString());
    }
}

void TKO_ScoreboardPopupView::OnCreate()
{
    MVK_ScrollView::OnCreate();
    ListenToClick(closeButton->Clicked, CloseClickAction);
    ListenToClick(closeButtonBG->Clicked, CloseClickAction);
}

void TKO_ScoreboardPopupView::OnStart()
{
    MVK_ScrollView::OnStart();
    ShowLoader();
    const auto request = RequestAs<TKO_ScoreboardPopVo>();
    // Without a table id nothing is fetched. If the model holds no scoreboard either,
    // OnSetScoreboard turns this into a warning.
    if (!request || request->TableId.isEmpty())
        SetScoreboard.Dispatch(true, "");
    else
        GetScoreboard.Dispatch(request->TableId);
}

void TKO_ScoreboardPopupView::ShowLoader()
{
    centreFrame->setVisible(false);
    warningText->setVisible(false);
    loaderObject->setVisible(true);
}

void TKO_ScoreboardPopupView::ShowWarning(const QString& key)
{
    loaderObject->setVisible(false);
    centreFrame->setVisible(false);
    warningText->setVisible(true);
    localizationService->LocalizeText(warningText, key);
}

void TKO_ScoreboardPopupView::ShowScores(const TKO_ScoreBoardResVo& scoreboard, int rows)
{
    loaderObject->setVisible(false);
    warningText->setVisible(false);
    centreFrame->setVisible(true);
    // Two rounds make the frame 200 high; seven make it 400, and the other three are reached by
    // scrolling.
    FrameRect->setImplicitHeight(std::min(rows, ShownRounds) * RowHeight);
    const QList<int> leaders = scoreboard.GetLeadingPlayerIndex();
    for (int index = 0; index < playersData.size(); ++index) {
        const bool hasLine = index < scoreboard.scoreboard.size();
        playersData[index]->Show(hasLine ? &scoreboard.scoreboard[index] : nullptr, leaders.contains(index));
    }
}

void TKO_ScoreboardPopupMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(view->CloseClickAction, &TKO_ScoreboardPopupMediator::ClosePanel);
    Listen(view->SetScoreboard, &TKO_ScoreboardPopupMediator::OnSetScoreboard);
    Listen(view->GetScoreboard, [this](const QString& tableId) { gameSignals->GetScoreboard.Dispatch(tableId); });
    Listen(gameSignals->SetScoreboard, &TKO_ScoreboardPopupMediator::OnSetScoreboard);
    view->SetDelegate(this);
}

void TKO_ScoreboardPopupMediator::OnSetScoreboard(bool isScoreboardExists, const QString& localizationText)
{
    const std::optional<TKO_ScoreBoardResVo>& scoreboard = gameModel->ScoreBoardVo;
    if (!isScoreboardExists || !scoreboard) {
        // The model may still hold an earlier scoreboard after a failed fetch; clearing the flag
        // makes GetNumberOfCells report no rows for it.
        isShown = false;
        // A dispatch that claims success carries an empty text, so an empty model needs a key of
        // its own here.
        view->ShowWarning(isScoreboardExists ? "Confirmation_104" : localizationText);
        return;
    }
    // Must come before ReloadData: while the flag is false, GetNumberOfCells answers 0.
    isShown = true;
    // Laid out for a line a seat, all as long: what differs is shown as far as it goes, and logged.
    const QList<Scoreboard>& lines = scoreboard->scoreboard;
    // first() is reached only from inside the predicate, which an empty list never calls.
    const bool isUneven = std::ranges::any_of(
        lines, [&](const Scoreboard& line) { return line.scores.size() != lines.first().scores.size(); });
    if (lines.size() != TKO_TableRules::SeatCount || isUneven)
        MVK_Debug::LogErrorFormat(
            "<TKO_ScoreboardPopupMediator/OnSetScoreboard> {0} lines for {1} seats; rounds shown: {2}", lines.size(),
            TKO_TableRules::SeatCount, scoreboard->RoundCount());
    view->ShowScores(*scoreboard, scoreboard->RoundCount());
    view->ReloadData(true);
    view->ListScroller->ShowStatus(true);
}

int TKO_ScoreboardPopupMediator::GetNumberOfCells()
{
    return isShown && gameModel->ScoreBoardVo ? gameModel->ScoreBoardVo->RoundCount() : 0;
}

double TKO_ScoreboardPopupMediator::GetCellViewSize(int)
{
    // The same height that ShowScores multiplies for the frame, so the frame fits whole rows.
    return RowHeight;
}

ListCell* TKO_ScoreboardPopupMediator::GetCellView(RecyclingList& list, int dataIndex)
{
    auto* row = list.GetCellView<TKO_ScoreboardCellView>();
    // Dereferenced without a check: this relies on rows being asked for only while
    // GetNumberOfCells counts them.
    const TKO_ScoreBoardResVo& scoreboard = *gameModel->ScoreBoardVo;
    row->Initialize(scoreboard.scoreboard, dataIndex, scoreboard.GetLeadingPlayerIndex());
    return row;
}

} // namespace ostrel::callbreak
