#pragma once

#include "core/panels/MVK_PanelView.h"
#include "games/jinsor/protocol/JNS_HistoryRecords.h"
#include "platform/tween/Tween.h"
#include "ui/buttons/Button.h"
#include "ui/text/Label.h"

#include <QQmlComponent>

namespace ostrel::jinsor {

class JNS_GameSignals;
struct JNS_RoundHistoryInfoPopupVo;

/// One crash of the strip, in its colour; a tap opens the round's details.
class JNS_RoundHistoryCellView : public MVK_EventView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Button, infoButton)
    SCENE_REF(ostrel::Label, crashValueText)

public:
    using MVK_EventView::MVK_EventView;

    Signal<> InfoClickAction;

    void Initialize(const JNS_RoundHistoryCellVo& entry, const QColor& color);
    void Reset() { setVisible(false); }
    std::shared_ptr<JNS_RoundHistoryInfoPopupVo> GetPanelVo() const;

protected:
    void OnCreate() override { ListenToClick(infoButton->Clicked, InfoClickAction); }

private:
    JNS_RoundHistoryCellVo roundHistoryCellVo;
    QColor color = Qt::white;
};

/// The crashes of the latest rounds, coloured from the lowest to the highest, in a strip that expands over the screen.
class JNS_RoundHistoryView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, headerText)
    SCENE_REF(QQuickItem, overlayImage)
    SCENE_REF(QQuickItem, overlayRect)
    SCENE_REF(QQuickItem, backgroundImage)
    SCENE_REF(QQuickItem, backgroundRect)
    SCENE_REF(QQuickItem, cellsRect)
    SCENE_REF(ostrel::Button, moreButton)
    SCENE_REF(ostrel::Button, lessButton)
    SCENE_REF(ostrel::Button, overlayButton)
    SCENE_REF(QQuickItem, stripObject)
    SCENE_REF(QQuickItem, homeParentRect)
    SCENE_REF(QQmlComponent, cellTemplate)
    /// From the lowest crash to the highest.
    SCENE_VALUE(QVariantList, colorGradient, {})

public:
    static constexpr int Cells = 25;
    static constexpr double ANIMATION_TIME = 0.35;

    using MVK_PanelView::MVK_PanelView;

    void RefreshData();
    void OnSetData(const QList<JNS_RoundHistoryCellVo>& history);
    /// The colour of a gradient's stops at a share from 0 to 1.
    static QColor Evaluate(const QList<QColor>& stops, double share);

    double HistoryHeight() const { return historyHeight; }
    const QList<QPointer<JNS_RoundHistoryCellView>>& CellViews() const { return cells; }

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void OnClickMoreButton();
    void OnClickLessButton();
    void ShowHistory(double time);
    void HideHistory(double time);
    void KillSequences();

    Inject<JNS_GameSignals> gameSignals{this};
    QList<QPointer<JNS_RoundHistoryCellView>> cells;
    Tween showSequence;
    Tween hideSequence;
    double historyHeight = 0;
};

} // namespace ostrel::jinsor
