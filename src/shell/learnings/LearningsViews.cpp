/*
 * Sizes the learnings popup and fills its cells. A cell keeps a copy of its entry, so a click can
 * send the whole entry along.
 */
#include "shell/learnings/LearningsViews.h"

#include "core/services/MVK_ILocalizationService.h"
#include "platform/text/Markup.h"

namespace ostrel::shell {

namespace {

constexpr int MIN_CELL_COUNT = 1;
constexpr int MAX_CELL_COUNT = 6;

} // namespace

void OSG_LearningsPopupView::OnCreate()
{
    MVK_ScrollView::OnCreate();
    ListenToClick(closeButton->Clicked, CloseClickAction);
}

void OSG_LearningsPopupView::SetFrameSize(int cellCount)
{
    // Ten entries count as 6 rows, giving 720 plus five gaps. No entries count as one row, giving
    // 120 and no gap, never a negative one.
    const int rows = std::clamp(cellCount, MIN_CELL_COUNT, MAX_CELL_COUNT);
    ListScroller->setImplicitHeight(rows * CellHeight + (rows - 1) * ListScroller->spacing);
}

void OSG_LearningsCellView::OnCreate()
{
    MVK_CellView::OnCreate();
    ListenToClick(button->Clicked, [this] { ButtonClickAction.Dispatch(learning); });
}

void OSG_LearningsCellView::Initialize(const MVK_Learning& shown)
{
    learning = shown;
    localizationService->LocalizeText(text, Markup::Escape(learning.title));
    // Any type but "video" gets the web icon.
    const bool isVideo = learning.type == u"video";
    videoIcon->setVisible(isVideo);
    webIcon->setVisible(!isVideo);
}

} // namespace ostrel::shell
