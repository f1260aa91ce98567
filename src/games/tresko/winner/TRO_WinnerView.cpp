/*
 * Fills, places and animates the winner's banner. OnCreate hides the game-over part and lets the
 * home button open the lobby through the panel signals. SetData fills in the avatar, name and
 * amount, and Show pops the banner up at a position; both return the view, so that the calls can
 * be chained. SetGameOver later replaces the amount and reveals the hidden part.
 */
#include "games/tresko/winner/TRO_WinnerView.h"

#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/extensions/MVK_StringExtensions.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/requests/MVK_PanelVo.h"
#include "games/tresko/match/TRO_Constants.h"
#include "platform/scene/Transform.h"
#include "platform/text/Format.h"
#include "platform/tween/Ease.h"
#include "ui/text/Texts.h"

#include <QQmlEngine>

namespace ostrel::tresko {

void TRO_WinnerView::OnCreate()
{
    gameOverObject->setVisible(false);
    ListenToClick(homeButton->Clicked, [this] {
        panelSignals->OpenPanel.Dispatch(
            std::make_shared<MVK_ScreenVo>(TRO_PanelConstants::TRO_ScreenNames::LobbyScreen));
    });
}

TRO_WinnerView* TRO_WinnerView::SetData(const TRO_PlayerVo& winner, const QString& amount,
                                        const std::optional<TRO_PlayerCardsInfoVo>&)
{
    const QUrl avatar = winner.playerInfo.GetAvatarSprite();
    avatarImage->SetSource(avatar);
    avatarImage->setVisible(!avatar.isEmpty());
    userNameText->SetPlainText(
        Format(Texts::Of(*qmlEngine(this)).Get("TRO_Gameplay_033"), winner.playerInfo.GetName()));
    amountWonText->SetText(ToCurrency(ToFloat(amount)));
    return this;
}

TRO_WinnerView* TRO_WinnerView::Show(QPointF position)
{
    Transform::SetWorldPosition(backgroundRect, position);
    // A seat near the screen's edge would push the banner, and its button, partly off the screen.
    QQuickItem* canvas = backgroundRect;
    // Climbs to the item just below the topmost one. A background without a grandparent stays
    // where it is, and the correction is skipped.
    while (canvas->parentItem() && canvas->parentItem()->parentItem())
        canvas = canvas->parentItem();
    if (canvas != backgroundRect) {
        const QRectF screen = Transform::WorldBounds(canvas);
        const QRectF card = Transform::WorldBounds(backgroundRect);
        // On a screen from 0 to 1000, a card from 900 to 1100 gets 0 - 100 = -100 and ends at 800
        // to 1000. A card wider than the screen has both overhangs counted, which evens them out.
        const QPointF shift(std::max(0.0, screen.left() - card.left()) - std::max(0.0, card.right() - screen.right()),
                            std::max(0.0, screen.top() - card.top()) - std::max(0.0, card.bottom() - screen.bottom()));
        Transform::SetWorldPosition(backgroundRect, position + shift);
    }
    backgroundRect->setScale(0);
    showTween.Kill(true);
    // OutBack overshoots the full size a little before it settles.
    showTween = Tween::Scale(this, backgroundRect, 1, 0.5).SetEase(Ease::OutBack);
    return this;
}

void TRO_WinnerView::SetGameOver(const QString& amount)
{
    amountWonText->SetText(ToCurrency(ToFloat(amount)));
    gameOverObject->setVisible(true);
}

} // namespace ostrel::tresko
