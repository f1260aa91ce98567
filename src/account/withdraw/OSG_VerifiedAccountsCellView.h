/*
 * Declares a reusable list row: Initialize fills it with an account and a callback, which the
 * select button then runs.
 */
#pragma once

#include "core/payments/PayoutRecords.h"
#include "core/views/MVK_CellView.h"
#include "ui/buttons/Button.h"
#include "ui/text/Label.h"

namespace ostrel::account {

class OSG_VerifiedAccountsCellView : public MVK_CellView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, nameText)
    SCENE_REF(Label, ifscText)
    SCENE_REF(Label, accountNumberText)
    SCENE_REF(Label, upiText)
    SCENE_REF(QQuickItem, chosenMark)
    SCENE_REF(Button, selectButton)

public:
    void Initialize(const MVK_VerifiedAccountsResponseVo& account, bool isChosen, std::function<void()> pressed);

protected:
    void OnCreate() override;

private:
    // Replaced by each Initialize. It must hold a function before a click, since calling an empty
    // std::function throws.
    std::function<void()> callback;
};

} // namespace ostrel::account
