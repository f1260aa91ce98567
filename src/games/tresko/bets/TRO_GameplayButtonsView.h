#pragma once

#include "core/views/MVK_EventView.h"
#include "core/widgets/MVK_ButtonLoader.h"
#include "games/tresko/match/rules/TRO_TableRules.h"
#include "platform/tween/Tween.h"
#include "ui/buttons/Button.h"
#include "ui/choices/Slider.h"

namespace ostrel::tresko {

/// The bar of bets that rises on the own turn, with the raise popup above it; a side show's answer takes the same
/// place. It shows what the table's rules allow, and each press shows its loader until the bar next slides.
class TRO_GameplayButtonsView : public MVK_EventView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, raisePopupRect)
    SCENE_REF(ostrel::Button, packButton)
    SCENE_REF(ostrel::Button, sideshowButton)
    SCENE_REF(ostrel::Button, showButton)
    SCENE_REF(ostrel::Button, chaalButton)
    SCENE_REF(ostrel::Button, allInButton)
    SCENE_REF(ostrel::Button, raisePopupButton)
    SCENE_REF(ostrel::Button, raisePopupCloseButton)
    SCENE_REF(ostrel::Button, raiseButton)
    SCENE_REF(ostrel::Button, sideshowAcceptButton)
    SCENE_REF(ostrel::Button, sideshowRejectButton)
    SCENE_REF(ostrel::MVK_ButtonLoader, packLoader)
    SCENE_REF(ostrel::MVK_ButtonLoader, sideshowLoader)
    SCENE_REF(ostrel::MVK_ButtonLoader, showLoader)
    SCENE_REF(ostrel::MVK_ButtonLoader, chaalLoader)
    SCENE_REF(ostrel::MVK_ButtonLoader, allInLoader)
    SCENE_REF(ostrel::MVK_ButtonLoader, raiseLoader)
    SCENE_REF(ostrel::MVK_ButtonLoader, acceptLoader)
    SCENE_REF(ostrel::MVK_ButtonLoader, rejectLoader)
    SCENE_REF(ostrel::Label, chaalAmountText)
    SCENE_REF(ostrel::Label, showAmountText)
    SCENE_REF(ostrel::Label, sideshowAmountText)
    SCENE_REF(ostrel::Label, raisePopupAmountText)
    SCENE_REF(ostrel::Label, raiseAmountText)
    SCENE_REF(ostrel::Label, minimumRaiseText)
    SCENE_REF(ostrel::Label, maximumRaiseText)
    SCENE_REF(ostrel::Label, maximumRaiseLabel)
    SCENE_REF(ostrel::Slider, raiseSlider)

public:
    static constexpr double TWEEN_TIME = 0.25;
    static constexpr double START_Y_POSITION = -300;
    static constexpr double START_Y_POSITION_POPUP = -700;
    static constexpr double END_Y_POSITION = 50;

    /// A bet to send: "pack", "sideshow", "showdown", "chaal", "allin" or "raise".
    Signal<QString> ActionClicked;
    /// The answer to a side show asked of the own player.
    Signal<bool> SideshowAnswered;
    /// The raise popup opens over the chat, which must go down at once.
    Signal<> ChatCovered;

    using MVK_EventView::MVK_EventView;

    /// The chat popup sets it while it is up, so that the raise popup and the chat never stand together.
    bool IsChatPopupOpen() const { return isChatPopupOpen; }
    void SetChatPopupOpen(bool isOpen) { isChatPopupOpen = isOpen; }
    bool IsRaisePopupOpen() const { return isRaisePopupOpen; }
    const QList<TRO_BarButton>& CurrentButtons() const { return currentButtons; }
    Button* ButtonFor(TRO_BarButton button) const;

    /// What the table screen offers on a turn: nothing off the own turn, the side show's answer holds the bar during a
    /// side show, and otherwise the amounts, the raise popup's range and the bets.
    void OfferTurn(const TRO_JoinTableResponseVo& table, std::optional<double> turnTimeout);
    /// Offers the table's bets, with the seconds that the offer lasts; without them a running countdown goes on.
    void ShowButtons(const TRO_JoinTableResponseVo& table, std::optional<double> turnTimeout);
    void ShowSideshowButtons(std::optional<double> turnTimeout);
    void StartSlideButtons(const QList<TRO_BarButton>& buttons, std::optional<double> turnTimeout);
    void HideButtons();
    /// Everything below the screen at once, and nothing reacting.
    void ResetButtons();
    void ClosePopup(bool closeChatPopup);
    void OpenRaisePopup();
    /// The amounts on the buttons and the raise popup's range, from the table.
    void SetRaisePopup(const TRO_JoinTableResponseVo& table);
    /// What "raise" sends for the slider as it stands; the limit's own text above it.
    QString GetRaiseAmount(const QString& limitAmount) const;
    void SetButtonsInteractable(bool interactable);
    void ShowLoader(const MVK_ButtonLoader* loader);
    void UpdateInternal(double deltaTime);

protected:
    void OnCreate() override;
    void OnUpdate(double deltaTime) override { UpdateInternal(deltaTime); }

private:
    QList<Button*> BarButtons() const;
    QList<MVK_ButtonLoader*> Loaders() const;
    void SlideButtons(const QList<TRO_BarButton>& buttons);
    void Press(MVK_ButtonLoader* loader, const QString& action);
    void Answer(MVK_ButtonLoader* loader, bool accepted);

    Tween slideSequence;
    Tween popupSequence;
    bool isRaisePopupOpen = false;
    bool isChatPopupOpen = false;
    double turnTimeout = 0;
    QList<TRO_BarButton> currentButtons;
};

} // namespace ostrel::tresko
