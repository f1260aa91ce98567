#pragma once

#include "games/rummy/input/MYO_GamePlayInputView.h"
#include "games/rummy/seats/MYO_PlayerSeatView.h"

#include <QMap>
#include <functional>

namespace ostrel::rummy {

/// Which seat shows which player, and the row of play buttons.
class MYO_ITableModel {
public:
    /// At most this many groups in a hand.
    static constexpr int MostGroups = 6;

    virtual ~MYO_ITableModel() = default;

    QMap<QString, Ref<MYO_PlayerSeatView>> Seats;
    Ref<MYO_GamePlayInputView> GamePlayInput;
    /// A card view that the table built ahead, moved under the parent; none while no table shows or none is spare.
    std::function<MYO_CardView*(QQuickItem* parent)> TakeSpareCard;

    /// Puts the player on the seat, replacing whoever it showed, and takes the seat for them.
    void MapPlayerSeat(const MYO_PlayerVo& player, MYO_PlayerSeatView* seat, bool isMyPlayerId);
    /// The own seat is mapped and shows fewer than six groups.
    bool CanNewGroupCreate() const;
    /// None while the own id is unknown or has no seat.
    MYO_PlayerSeatView* GetMyPlayerSeat() const;
    void AssignGamePlayInput(MYO_GamePlayInputView* view);
    void Reset();
    void ResetSeats();

private:
    /// Kept across resets.
    QString myPlayerId;
};

class MYO_TableModel : public MYO_ITableModel { };

} // namespace ostrel::rummy
