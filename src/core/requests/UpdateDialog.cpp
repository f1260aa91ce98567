/*
 * Composes the dialog's message itself, from two localized fragments around the highlighted
 * version, and leaves the title and button text as keys.
 */
#include "core/requests/UpdateDialog.h"

#include "core/requests/MVK_Dialogs.h"
#include "core/services/MVK_ILocalizationService.h"
#include "platform/text/Format.h"
#include "platform/text/Markup.h"

namespace ostrel {

MVK_ConfirmationPopupVo UpdateDialog(const MVK_ILocalizationService& texts, const QString& version,
                                     std::function<void()> update)
{
    auto dialog =
        Confirmation("Confirmation_032",
                     Format("{0} <color=#FFEF00>{1}</color> {2}", texts.GetText("Confirmation_033"),
                            Markup::Escape(texts.LocalizeNumber(version)), texts.GetText("Confirmation_034")));
    // The message is finished text by now, so it must not be looked up as a key.
    dialog.IsMessageKey = false;
    dialog.YesButtonText = "Confirmation_035";
    // Runs on each press, since the dialog stays open afterwards.
    dialog.OnYesButtonClicked = std::move(update);
    dialog.ShouldClosePopupWhenYesButtonClicked = false;
    return dialog;
}

} // namespace ostrel
