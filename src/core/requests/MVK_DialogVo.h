#pragma once

#include "core/requests/MVK_PanelVo.h"
#include "ui/fields/Field.h"

#include <QRectF>
#include <QStringList>

// The requests of the generic dialogs. Their texts are keys; a text that is no key shows as it is, as markup.
// A button without a text is left out.

namespace ostrel {

struct MVK_DialogVo : MVK_PopupVo {
    explicit MVK_DialogVo(const QString& name)
        : MVK_PopupVo(name, MVK_PanelConstants::DialogLayer)
    {
    }
};

/// A dialog with a yes and a no button.
struct MVK_ChoiceDialogVo : MVK_DialogVo {
    using MVK_DialogVo::MVK_DialogVo;

    QString Heading;
    QString YesButtonText;
    QString NoButtonText;
    std::function<void()> OnYesButtonClicked;
    std::function<void()> OnNoButtonClicked;
    /// The dialog closes first, and then runs the action.
    bool ShouldClosePopupWhenYesButtonClicked = true;
    bool ShouldClosePopupWhenNoButtonClicked = true;
};

struct MVK_ConfirmationPopupVo : MVK_ChoiceDialogVo {
    explicit MVK_ConfirmationPopupVo(const QString& name = MVK_PopupNames::CONFIRMATION_POPUP)
        : MVK_ChoiceDialogVo(name)
    {
    }

    QString Message;
    QString Footer;
    Qt::AlignmentFlag TextAlignment = Qt::AlignHCenter;
    bool IsMessageKey = true;
    /// Without it the message is shown unchanged, and not in the language's font.
    bool ShouldLocalizeMessage = true;
    int FontSize = 40;
};

struct MVK_ScrollablePopupVo : MVK_ChoiceDialogVo {
    MVK_ScrollablePopupVo()
        : MVK_ChoiceDialogVo(MVK_PopupNames::SCROLLABLE_POPUP)
    {
    }

    QStringList Messages;
    QString ConsentText;
    Qt::AlignmentFlag TextAlignment = Qt::AlignLeft;
    int FontSize = 32;
    /// Yes can be pressed only while the consent is ticked.
    bool IsConsentRequired = false;
};

struct MVK_InputPopupVo : MVK_DialogVo {
    MVK_InputPopupVo()
        : MVK_DialogVo(MVK_PopupNames::INPUT_POPUP)
    {
    }

    QString Heading;
    QString Message;
    QString Input;
    QString Placeholder;
    QString Info;
    QString OkayButtonText;
    QString CancelButtonText;
    Field::Content ContentType = Field::Content::Standard;
    QFont::Capitalization FontStyle = QFont::MixedCase;
    int MinCharacterLimit = 0;
    /// 0 is no limit.
    int MaxCharacterLimit = 0;
    std::function<void(const QString&)> OnOkayButtonClicked;
    std::function<void()> OnCancelButtonClicked;
};

struct MVK_WebViewPopupVo : MVK_DialogVo {
    MVK_WebViewPopupVo();

    QString Url;
    /// The page's frame when `ShowFullScreen` is set: the screen as it was when the request was made.
    QRectF Rect;
    QString HeaderKey;
    bool ShowFullScreen = false;
};

/// Each game names its own template.
struct MVK_LowBalancePopupVo : MVK_DialogVo {
    explicit MVK_LowBalancePopupVo(const QString& name = {}, double joinFee = 0)
        : MVK_DialogVo(name)
        , JoinFee(joinFee)
    {
    }

    double JoinFee;
};

struct MVK_KYCUploadPopupVo : MVK_DialogVo {
    MVK_KYCUploadPopupVo()
        : MVK_DialogVo(MVK_PopupNames::KYC_UPLOAD_POPUP)
    {
    }

    QString DocumentType;
    int NumberOfDocuments = 1;
};

struct MVK_FeedbackPopupVo : MVK_DialogVo {
    explicit MVK_FeedbackPopupVo(const QString& name = MVK_PopupNames::FEEDBACK_POPUP)
        : MVK_DialogVo(name)
    {
    }

    /// The dialog in which the result is shown.
    QString ConfirmationPopupName = MVK_PopupNames::CONFIRMATION_POPUP;
};

} // namespace ostrel
