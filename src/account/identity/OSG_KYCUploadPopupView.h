#pragma once

#include "core/panels/MVK_PanelView.h"
#include "ui/buttons/Button.h"
#include "ui/pictures/Picture.h"
#include "ui/text/Label.h"

namespace ostrel::account {

/// Takes the picture of a document. It is opened with an `MVK_KYCUploadPopupVo`.
class OSG_KYCUploadPopupView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Picture, documentImage)
    SCENE_REF(Label, headingText)
    SCENE_REF(Label, imageHeaderText)
    SCENE_REF(Button, closeButton)
    SCENE_REF(Button, selectImageButton)
    SCENE_REF(Button, capturedImageButton)
    SCENE_REF(Button, uploadButton)
    SCENE_REF(Button, removeImageButton)
    SCENE_REF(QQuickItem, infoGroup)

public:
    Signal<> OnCloseButtonClicked;
    Signal<> OnSelectImageButtonClicked;
    Signal<> OnCapturedImageButtonClicked;
    Signal<> OnUploadButtonClicked;

    void SetTitle(const QString& documentType);
    /// A null picture removes the one that is shown.
    void SetImage(const QImage& picture);

protected:
    void OnCreate() override;
};

} // namespace ostrel::account
