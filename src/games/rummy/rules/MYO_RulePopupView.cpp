/*
 * Switches the rules popup between its pages: the toggle turned on shows the panel of the same
 * index, blackens that tab's title and whitens the others.
 */
#include "games/rummy/rules/MYO_RulePopupView.h"

#include "core/requests/MVK_PanelSignals.h"

namespace ostrel::rummy {

void MYO_RulePopupView::OnStart()
{
    MVK_PanelView::OnStart();
    for (int index = 0; index < ruleToggles.size(); ++index)
        Listen(ruleToggles[index]->ValueChanged, [this, index](bool on) { OnToggleValueChange(index, on); });
    ListenToClick(closeButton->Clicked, [this] { panelSignals->ClosePanel.Dispatch(this); });
    if (ruleToggles.isEmpty())
        return;
    // The listeners are connected by now, so turning the first toggle on reaches
    // OnToggleValueChange by itself; one that is already on has nothing to change, and its page is
    // shown by hand.
    if (ruleToggles.first()->IsOn())
        OnToggleValueChange(0, true);
    else
        ruleToggles.first()->SetOn(true);
}

void MYO_RulePopupView::OnToggleValueChange(int index, bool on)
{
    if (!on)
        return;
    PlayClickSound();
    for (int page = 0; page < rulePanels.size(); ++page) {
        rulePanels[page]->setVisible(page == index);
        if (page < ruleTogglesTitleText.size())
            ruleTogglesTitleText[page]->SetColor(page == index ? QColor(Qt::black) : QColor(Qt::white));
    }
}

int MYO_RulePopupView::ShownPage() const
{
    for (int page = 0; page < rulePanels.size(); ++page)
        if (rulePanels[page]->isVisible())
            return page;
    return -1;
}

} // namespace ostrel::rummy
