#pragma once

#include "platform/scene/SceneRef.h"

namespace ostrel::rummy {

class MYO_CardView;
struct MYO_GroupCardVo;
class MYO_PlayerCardCell;

/// What the hand asks of one of its groups: its record and the cells that show its cards.
class MYO_IGroupCell {
public:
    virtual ~MYO_IGroupCell() = default;

    virtual void SetGroup(MYO_GroupCardVo* vo) = 0;
    /// A new cell showing the card, put at the group's end.
    virtual MYO_PlayerCardCell* AddCardCell(MYO_CardView* cardView, bool setParant) = 0;
    /// Takes in a cell that another group gave up, keeping its place on the screen.
    virtual void AddCardCell(MYO_PlayerCardCell* cardCell) = 0;
    virtual const QList<Ref<MYO_PlayerCardCell>>& GetCardCells() const = 0;
    /// False, changing nothing, when the group does not hold the cell's card.
    virtual bool RemoveCardCell(MYO_PlayerCardCell* cardCell) = 0;
};

} // namespace ostrel::rummy
