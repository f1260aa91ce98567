/*
 * Builds the card groups sent to the server, mends the hand when an answer names another card than
 * the one shown, and decides when a refused request goes out again. The group builders work on
 * copies, while the two repairs change the model's groups and tell the caller whether to redraw.
 * The resend budget keeps the last request of each event, so that it can be sent again unchanged.
 */
#include "games/rummy/table/MYO_TableMoves.h"

#include "core/logging/MVK_Debug.h"
#include "games/rummy/protocol/MYO_SocketConstants.h"

namespace ostrel::rummy {

namespace {

/// What the server says when it has not finished the player's last request.
const QString Busy = "Still processing your previous request";

// Copies the card, so the caller's stays as it was, and takes the wild flag from the model instead
// of from the answer.
MYO_Card Record(const MYO_IGameModel& model, const MYO_CardVo& card)
{
    auto record = std::make_shared<MYO_CardVo>(card);
    record->isWildCard = model.IsWildCard(card);
    return record;
}

} // namespace

QList<CardsGroupVo> MYO_TableMoves::GroupsOf(MYO_IGameModel& model, bool withState)
{
    QList<CardsGroupVo> groups;
    for (const MYO_GroupCardVo* group : model.MyPlayerCardGroups.InOrder())
        groups.append(CardsGroupVo(*group, withState));
    return groups;
}

// Equal cards can occur more than once, so `removed` stops the search after the first match:
// groups [A, A] and [A] without A become [A] and [A]. Groups [A] and [B, C] without A become [B,
// C] alone.
QList<CardsGroupVo> MYO_TableMoves::GroupsWithout(MYO_IGameModel& model, const MYO_CardVo& declared)
{
    QList<CardsGroupVo> groups;
    bool removed = false;
    for (const MYO_GroupCardVo* group : model.MyPlayerCardGroups.InOrder()) {
        CardsGroupVo wire(*group);
        if (!removed)
            removed = wire.cards.removeOne(declared.ToString());
        if (!wire.cards.isEmpty())
            groups.append(wire);
    }
    return groups;
}

// The pending draw is copied and then cleared before any check, so it is used up even when the
// cards agree. If A was shown in the first of three groups and the server drew B, A leaves the
// first and B joins the third.
bool MYO_TableMoves::RepairDraw(MYO_IGameModel& model, const MYO_CardVo& drawn)
{
    const DrawCardData pending = model.PlayerDrawCard;
    model.PlayerDrawCard.Reset();
    model.CloseDeckCard.reset();
    if (!pending.initialised || !pending.card || pending.card->EqualsCard(&drawn))
        return false;
    MVK_Debug::LogFormat("<MYO_TableMoves/RepairDraw> Shown {0}, drawn {1}", pending.card->ToString(),
                         drawn.ToString());
    if (MYO_GroupCardVo* holder = model.MyPlayerCardGroups.Holding(*pending.card))
        holder->RemoveCard(*pending.card);
    const MYO_Card record = Record(model, drawn);
    // Read after the removal, so that the last group is chosen from the hand as it now stands. An
    // empty hand gets a new group.
    QList<MYO_GroupCardVo*> groups = model.MyPlayerCardGroups.InOrder();
    MYO_GroupCardVo& last = groups.isEmpty() ? model.MyPlayerCardGroups.Add(MYO_GroupCardVo()) : *groups.last();
    last.AddCard(record);
    return true;
}

// The reverse of RepairDraw. If A was shown leaving group 2 but the server threw B from group 1, B
// leaves group 1 and A returns to group 2. The pending card goes back as the same record, so its
// wild flag needs no new check.
bool MYO_TableMoves::RepairThrow(MYO_IGameModel& model, const MYO_CardVo& thrown)
{
    const DiscardData pending = model.PlayerDiscardCard;
    model.PlayerDiscardCard.Reset();
    if (!pending.initialised || !pending.card || pending.card->EqualsCard(&thrown))
        return false;
    MVK_Debug::LogFormat("<MYO_TableMoves/RepairThrow> Shown {0}, thrown {1}", pending.card->ToString(),
                         thrown.ToString());
    if (MYO_GroupCardVo* holder = model.MyPlayerCardGroups.Holding(thrown))
        holder->RemoveCard(thrown);
    // The group that the card left may have gone with it; the card must not be lost.
    MYO_GroupCardVo* home = model.MyPlayerCardGroups.Find(pending.groupId);
    if (!home) {
        const QList<MYO_GroupCardVo*> groups = model.MyPlayerCardGroups.InOrder();
        home = groups.isEmpty() ? &model.MyPlayerCardGroups.Add(MYO_GroupCardVo()) : groups.last();
    }
    home->AddCard(pending.card);
    return true;
}

// A newer request replaces the kept one of its event, and the budget, shared by all events, is
// full again. Passing a resend through here would refill it and lift the limit.
void MYO_ResendBudget::Sent(const QString& event, std::shared_ptr<MVK_SocketVo> request)
{
    pending.insert(event, std::move(request));
    left = Budget;
}

std::shared_ptr<MVK_SocketVo> MYO_ResendBudget::ForException(const QString& cause, const QString& message)
{
    if (left <= 0 || !message.contains(Busy, Qt::CaseInsensitive))
        return nullptr;
    using namespace MYO_SocketConstants::MYO_RequestEndpoints;
    for (const QString& event : {DRAW_CARD, DISCARD, DECLARE}) {
        if (cause == event && pending.contains(event)) {
            // The request stays pending, since the resend may be answered busy too. From 2, two
            // busy answers bring the budget to 0, and the third gets null.
            --left;
            return pending.value(event);
        }
    }
    return nullptr;
}

// Ask this only when ForException returned nothing: right after it spends the last resend, a busy
// message would count as a refusal here and drop a request that is going out again.
bool MYO_ResendBudget::Refused(const QString& cause, const QString& message)
{
    // Once nothing is resent, a busy answer is the last that the request gets.
    return (left <= 0 || !message.contains(Busy, Qt::CaseInsensitive)) && pending.remove(cause);
}

} // namespace ostrel::rummy
