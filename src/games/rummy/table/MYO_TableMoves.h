#pragma once

#include "games/rummy/model/MYO_IGameModel.h"

namespace ostrel::rummy {

/// What the table screen reports of the hand, and how it mends the hand when the server moved another card than the
/// one shown: plain work on the game model.
namespace MYO_TableMoves {

/// Every group with its cards and valid flag; with `withState` the kind's text too ("groupReq"), else null
/// ("finishReq").
QList<CardsGroupVo> GroupsOf(MYO_IGameModel& model, bool withState);
/// "declareReq": every group without the declared card, once, leaving out a group that it leaves empty.
QList<CardsGroupVo> GroupsWithout(MYO_IGameModel& model, const MYO_CardVo& declared);
/// The own draw answered, after its card has joined `MyPlayerCards`: when the server names another card than the one
/// shown, the shown one leaves the first group that holds it and the server's joins the last group. Clears the pending
/// draw and the closed deck's card; true when the hand changed.
bool RepairDraw(MYO_IGameModel& model, const MYO_CardVo& drawn);
/// The own throw answered: when the server names another card, that one leaves the hand and the shown one comes back
/// to the group it left, or, when that group is gone, to the last group or a new one. Clears the pending throw; true
/// when the hand changed.
bool RepairThrow(MYO_IGameModel& model, const MYO_CardVo& thrown);

} // namespace MYO_TableMoves

/// The last draw, discard and declaration sent, each kept until its answer, and the resends that a busy server is
/// owed: a request goes at most three times in all.
class MYO_ResendBudget {
public:
    static constexpr int Budget = 2;

    void Sent(const QString& event, std::shared_ptr<MVK_SocketVo> request);
    void Answered(const QString& event) { pending.remove(event); }
    /// Whether the exception refuses a request that awaits its answer, which then awaits it no more. A busy server
    /// may still answer one, so that refuses none until the budget is spent.
    bool Refused(const QString& cause, const QString& message);
    void Clear() { pending.clear(); }
    /// The request to send again for an exception, spending one of the budget; none when it is not owed one.
    std::shared_ptr<MVK_SocketVo> ForException(const QString& cause, const QString& message);

private:
    QHash<QString, std::shared_ptr<MVK_SocketVo>> pending;
    int left = Budget;
};

} // namespace ostrel::rummy
