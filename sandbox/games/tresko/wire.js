// The payloads of a table, as each player may see them.

import { toDecimalText } from '../../frame/ledger.js';
import { playerInfo } from '../common/bots.js';
import { bestHand, cardsInfo } from './hands.js';

const money = toDecimalText;
const NO_HAND = { category: '', cards: [] };

export const walletOf = ({ balances }) => money(balances.main + balances.win);

/** During the boot a table reads as before it, as after "roundStarted": the client takes the boot itself. */
const bootBack = (table, seat) => (table.status === 'initialBet' && table.dealtIn.includes(seat) ? table.boot : 0);

/** What a seat shows to `viewer`: only his own cards, and his hand once the common card is turned. */
export function playerRecord(table, seat, viewer) {
  const isOwn = seat.player === viewer;
  const isDealt = isOwn && seat.cards.length > 0 && table.status !== 'roundStarted';
  return {
    playerId: seat.id,
    userId: seat.player.userId,
    walletBalance: isOwn && !seat.player.isBot ? walletOf(seat.player) : '0',
    amount: money(seat.stack + bootBack(table, seat)),
    sidepot: money(seat.sidepot),
    lastBetAmount: money(seat.lastBet),
    firstCard: isDealt ? seat.cards[0] : null,
    active: seat.active,
    seen: seat.seen,
    chaalAfterSeen: seat.chaalAfterSeen,
    allin: seat.allin,
    packed: seat.packed,
    rebuying: seat.rebuying,
    playerInfo: playerInfo(seat.player),
    playerCardsInfo: isDealt && !table.hidden ? handInfo(table, seat) : NO_HAND,
    hiddenCards: isDealt && seat.seen ? seat.cards.slice(1) : [],
  };
}

export const handOf = (table, seat) => bestHand([...seat.cards, table.hidden ? null : table.commonCard]);
export const handInfo = (table, seat) => cardsInfo(handOf(table, seat));

/** The whole table for one player; during a side show or after a round it carries their keys too. */
export function tableRecord(table, viewer, isReconnected = false) {
  const record = {
    tableId: table.id,
    dealerId: table.dealerId,
    myPlayerId: table.seatOf(viewer)?.id ?? '',
    currency: 'INR',
    currentTurn: table.currentTurn,
    gameStatus: table.status,
    potAmount: money(table.status === 'initialBet' ? 0 : (table.roundEnd?.pot ?? table.pot)),
    chaalAmount: money(table.chaal),
    limitAmount: money(table.limit),
    timeout: table.timeout,
    rebuyTimeout: table.rebuyTimeout,
    commonCard: table.hidden ? '' : table.commonCard,
    serverTime: table.clock.iso(),
    hidden: table.hidden,
    isReconnected,
    sideshowAccepted: table.status === 'sideshow' ? table.sideshow.accepted : null,
    roundNo: table.roundNo,
    tableType: table.type,
    players: table.listed(viewer).map((seat) => playerRecord(table, seat, viewer)),
  };
  if (table.status === 'sideshow') Object.assign(record, sideshowFor(table, viewer));
  if (table.status === 'roundEnded') Object.assign(record, roundEndFor(table, viewer));
  return record;
}

/** The side show's message for `viewer`: the two compared see each other's hand, the rest only who won. */
export function sideshowFor(table, viewer) {
  const { start, receive, accepted, winner, timeout } = table.sideshow;
  const base = { startPlayerId: start.id, receivePlayerId: receive.id, timeout };
  if (accepted !== true) return base;
  const mine = table.seatOf(viewer);
  if (mine !== start && mine !== receive) return { winner: winner.id, ...base, cards: [] };
  const other = mine === start ? receive : start;
  const info = [start, receive].map((seat) => ({ id: seat.id, playerCardsInfo: handInfo(table, seat) }));
  return { winner: winner.id, info, ...base, cards: other.cards };
}

/** The end of a round for `viewer`: a hand is shown when it went to a show, and to its owner. */
export function roundEndFor(table, viewer) {
  const { pot, shown, shares, won } = table.roundEnd;
  // A stack that an unmatched bet comes back to changes too, though its owner has won nothing.
  const paid = table.dealtIn.filter((seat) => shares.get(seat) > 0);
  return {
    potAmount: money(pot),
    commonCard: table.commonCard,
    winners: paid.filter((seat) => won.has(seat)).map(({ id }) => id),
    winnerUserIds: paid.map(({ player }) => player.userId),
    playersEndInfo: table.dealtIn
      .filter((seat) => !seat.hasLeft)
      .map((seat) => {
        const isShown = shown.includes(seat) || seat.player === viewer;
        return {
          playerId: seat.id,
          amount: money(shares.get(seat) ?? 0),
          playerAmount: money(seat.stack),
          handCards: isShown ? seat.cards : [],
          playerCardsInfo: isShown ? handInfo(table, seat) : NO_HAND,
        };
      }),
  };
}

/** What the round-history popup lists for one round. */
export function roundRow(table) {
  const { pot, shares, won } = table.roundEnd;
  return {
    _id: `${table.id}-${table.roundNo}`,
    tableId: table.id,
    potAmount: money(pot),
    tableCard: table.commonCard,
    roundNo: table.roundNo,
    createdAt: table.clock.iso(),
    winners: table.dealtIn.filter((seat) => won.has(seat)).map(({ player }) => player.userId),
    tableType: table.type,
    userInfo: table.dealtIn.map((seat) => {
      const share = shares.get(seat) ?? 0;
      return {
        userId: seat.player.userId,
        username: seat.player.profile.username,
        outcome: won.has(seat) ? 'won' : 'lost',
        winLossAmount: money(share - seat.contributed),
        betAmount: money(seat.contributed),
        playerAmount: money(seat.stack),
        status: seat.packed ? 'Packed' : seat.allin ? 'All In' : seat.seen ? 'Seen' : 'Blind',
        handCards: seat.cards,
        playerCardsInfo: handInfo(table, seat),
      };
    }),
  };
}
