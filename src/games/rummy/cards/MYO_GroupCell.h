#pragma once

#include "core/views/MVK_EventView.h"
#include "games/rummy/cards/MYO_GroupCardVo.h"
#include "games/rummy/cards/MYO_IGroupCell.h"
#include "platform/tween/Tween.h"
#include "ui/lists/GlidingRow.h"
#include "ui/pictures/Picture.h"
#include "ui/text/Label.h"

#include <functional>

class QQmlComponent;

namespace ostrel::rummy {

class MYO_CardView;
class MYO_GameSignals;
class MYO_IGameModel;
class MYO_PlayerCardCell;

/// One group of the player's hand: its cards side by side and a label with its kind and the points that count.
class MYO_GroupCell : public MVK_EventView, public MYO_IGroupCell {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQmlComponent, cardCellTemplate)
    SCENE_REF(GlidingRow, layoutGroup)
    SCENE_REF(QQuickItem, groupInfoContainer)
    SCENE_REF(Picture, groupCategoryImage)
    SCENE_REF(Label, groupCategoryText)
    SCENE_VALUE(QUrl, validSequenceSprite, {})
    SCENE_VALUE(QUrl, invalidSequenceSprite, {})

public:
    static constexpr double defaultLayoutSpacing = -80;
    static constexpr double layoutSpacing = -115;

    using MVK_EventView::MVK_EventView;

    /// The same record as the model's; none makes a new one.
    MYO_GroupCardVo* Vo = nullptr;
    QString Id() const { return Vo ? Vo->Id : ""; }
    bool IsGroupChanged = false;

    void SetGroup(MYO_GroupCardVo* vo) override;
    /// Where its new cells come from, such as the table's spares; without it, or when it gives none, its own template.
    void TakeCellsFrom(std::function<MYO_PlayerCardCell*(QQuickItem* row)> source) { cellSource = std::move(source); }
    MYO_PlayerCardCell* AddCardCell(MYO_CardView* cardView, bool setParant) override;
    void AddCardCell(MYO_PlayerCardCell* cardCell) override;
    bool RemoveCardCell(MYO_PlayerCardCell* cardCell) override;
    const QList<Ref<MYO_PlayerCardCell>>& GetCardCells() const override { return cardCells; }
    void SetDefaultLayoutSetting() { layoutGroup->SetSpacing(defaultLayoutSpacing); }
    void SetLayoutSetting() { layoutGroup->SetSpacing(layoutSpacing); }
    void SetGroupSequenceValidation();
    /// `keepsPoints` as the hand's judgement says; the text names the kind, with the points that count.
    void RefreshGroupInfo(bool minRequirementMet);
    void EnableCellInput();
    void Reset();
    void ResetWithClearData();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCardDrag();
    void OnEndDrag();
    void OnNewGroupCreate(const QList<MYO_Card>& cards);
    void SwitchGroup(MYO_PlayerCardCell* dragged, bool left);

    Inject<MYO_GameSignals> gameSignals{this};
    Inject<MYO_IGameModel> gameModel{this};
    QList<Ref<MYO_PlayerCardCell>> cardCells;
    std::unique_ptr<MYO_GroupCardVo> ownVo;
    std::function<MYO_PlayerCardCell*(QQuickItem* row)> cellSource;
    bool switchPositionInProgess = false;
    Tween switchGroup;
};

} // namespace ostrel::rummy
