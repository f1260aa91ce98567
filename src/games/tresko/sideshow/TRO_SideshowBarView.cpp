#include "games/tresko/sideshow/TRO_SideshowBarView.h"

#include "games/tresko/seats/TRO_SeatTexts.h"
#include "games/tresko/sideshow/TRO_SideshowGeometry.h"
#include "platform/scene/Transform.h"
#include "platform/text/Format.h"
#include "platform/text/Markup.h"
#include "ui/text/Texts.h"

#include <QQmlEngine>

namespace ostrel::tresko {

QString TRO_SideshowBarView::Text(const QString& key) const
{
    return Texts::Of(*qmlEngine(this)).Get(key);
}

void TRO_SideshowBarView::Show(QPointF start, QPointF receive, SideshowState newState, bool grows)
{
    static const QString keys[] = {"TRO_Gameplay_001", "TRO_Gameplay_002", "TRO_Gameplay_003"};
    if (newState == SideshowState::NONE)
        return;
    state = newState;
    Q_EMIT stateChanged();
    setVisible(true);
    sideshowText->SetText(Format("{0}\n<size=48>{1}", Markup::Escape(Text("TRO_GameplayButtons_002")),
                                 Markup::Escape(Text(keys[static_cast<int>(state)]))));

    const SideshowBar bar = SideshowBarBetween(start, receive);
    Transform::SetWorldPosition(sideshowImage, bar.position);
    Transform::SetWorldRotation(sideshowImage, bar.angle);
    growTween.Kill(true);
    if (grows) {
        sideshowImage->setWidth(0);
        growTween = Tween::Property(this, sideshowImage, "width", bar.width, 1);
    } else {
        sideshowImage->setWidth(bar.width);
    }
    Transform::SetWorldPosition(sideshowTextRect, (start + receive) / 2);
}

void TRO_SideshowBarView::SetTimer(double secondsLeft)
{
    timerText->SetPlainText(secondsLeft > 0 ? Format("{0} {1}", SecondsShown(secondsLeft), Text("TRO_Gameplay_004"))
                                            : QString());
}

void TRO_SideshowBarView::Reset()
{
    growTween.Kill(true);
    sideshowText->SetPlainText({});
    timerText->SetPlainText({});
    setVisible(false);
}

} // namespace ostrel::tresko
