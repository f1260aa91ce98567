/*
 * Builds one cell for each message of the request and holds back the yes button until consent is
 * ticked, where that is required. The cells are made once, in `OnStart`; a language switch reaches
 * the other texts through `LocalizeTexts` but leaves the paragraphs as they are.
 */
#include "shell/dialogs/OSG_ScrollablePopupView.h"

#include "core/services/MVK_ILocalizationService.h"
#include "platform/scene/Stage.h"

namespace ostrel::shell {

void OSG_ScrollablePopupView::OnStart()
{
    OSG_ChoiceDialogView::OnStart();
    const auto request = RequestAs<MVK_ScrollablePopupVo>();
    if (!request)
        return;

    // The layouts around the paragraphs give them their width only as they are polished: done now, outermost first,
    // each paragraph is laid out once, at the width it is shown at.
    QList<QQuickItem*> layouts;
    // Climbs from the paragraphs to the popup itself; prepending turns the inner-to-outer walk
    // into the order needed below.
    for (QQuickItem* item = paragraphsRect; item && item != this; item = item->parentItem()) {
        // Asked by class name, as `QQuickLayout` is not part of Qt's public C++ interface.
        if (item->inherits("QQuickLayout"))
            layouts.prepend(item);
    }
    for (QQuickItem* layout : std::as_const(layouts))
        layout->ensurePolished();

    for (const QString& message : request->Messages) {
        auto* cell = Stage::Get().Instantiate<OSG_ScrollablePopupCellView>(paragraphTemplate.Get(), paragraphsRect);
        cell->Initialize(message, request->FontSize, request->TextAlignment);
        cells.append(cell);
    }
    InitializeConsentView(request->IsConsentRequired);
}

// Empty until `OnStart` has made the cells.
QList<double> OSG_ScrollablePopupView::CellSizes() const
{
    QList<double> sizes;
    for (const OSG_ScrollablePopupCellView* cell : cells)
        sizes.append(cell->GetCellSize());
    return sizes;
}

void OSG_ScrollablePopupView::LocalizeTexts()
{
    OSG_ChoiceDialogView::LocalizeTexts();
    if (const auto request = RequestAs<MVK_ScrollablePopupVo>())
        localizationService->LocalizeText(consentButton->Caption(), request->ConsentText);
}

void OSG_ScrollablePopupView::InitializeConsentView(bool isConsentRequired)
{
    consentButton->setVisible(isConsentRequired);
    // Without required consent the yes button works at once; otherwise it follows the tick, and
    // taking the tick away disables it again.
    yesButton->SetInteractable(!isConsentRequired);
    Listen(consentButton->ValueChanged, [this](bool isTicked) {
        PlayClickSound();
        yesButton->SetInteractable(isTicked);
    });
}

} // namespace ostrel::shell
