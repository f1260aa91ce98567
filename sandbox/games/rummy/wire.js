// The payloads of a table.

import { toDecimalText } from '../../frame/ledger.js';
import { playerInfo } from '../common/bots.js';
import { judge } from './rules.js';

export const groupsOnWire = (groups, wildValue) =>
  groups.map((cards) => {
    const { state, valid } = judge(cards, wildValue);
    return { cards, groupState: state, valid };
  });

const money = (hundredths) => (hundredths === undefined ? '' : toDecimalText(hundredths));

/** A seat as `receiver` may see it: the cards of others only once the round has been judged. */
export function playerRecord(table, seat, receiver) {
  const showsCards = seat === receiver || seat.declare || table.status === 'roundEnded';
  return {
    playerId: seat.id,
    userId: seat.player.userId,
    playerInfo: playerInfo(seat.player),
    cardGroups: showsCards ? groupsOnWire(seat.groups, table.wildValue) : [],
    status: seat.status,
    declare: seat.declare,
    score: seat.score === undefined ? '' : String(seat.score),
    winner: seat === table.winner,
    amount: money(seat.amount),
  };
}

export const tableFor = (table, receiver) => ({
  tableId: table.id,
  dealerId: table.dealer?.id ?? '',
  myPlayerId: receiver.id,
  currency: 'INR',
  currentTurn: table.turn?.seat.id ?? '',
  gameStatus: table.status,
  timeout: table.timeout,
  serverTime: table.clock.iso(),
  isReconnected: false,
  roundId: table.roundId,
  wildCard: table.wild ?? '',
  openDeckCards: [...table.open],
  tableType: table.tableType,
  players: table.seats.map((seat) => playerRecord(table, seat, receiver)),
  dropPoints: receiver.dropCost,
});

export const result = (table, receiver) => ({
  tableId: table.id,
  gameStatus: table.status,
  players: table.roundSeats.map((seat) => playerRecord(table, seat, receiver)),
  myPlayerId: receiver.id,
  timeout: table.timeout,
});

export const leaving = (table, seat, receiver) => ({
  accepted: true,
  tableId: table.id,
  playerId: seat.id,
  myPlayerId: receiver.id,
});

/** A row of the round history, for any of its players. */
export function historyRound(table, started) {
  return {
    tableId: table.id,
    joinFee: money(table.entryFee),
    roundId: table.roundId,
    commissionAmount: money(table.commission),
    winner: table.winner?.player.userId ?? '',
    wildCard: table.wild,
    createdAt: table.clock.iso(),
    roundStartedAt: started,
    updatedAt: table.clock.iso(),
    tableType: table.tableType,
    userInfo: table.roundSeats.map((seat) => ({
      userId: seat.player.userId,
      username: seat.player.profile.username,
      outcome: seat === table.winner ? 'won' : 'lost',
      winLossAmount: money(seat.amount),
      status: seat.status,
      score: String(seat.score),
      avatar: seat.player.profile.avatar,
      handCards: groupsOnWire(seat.groups, table.wildValue),
    })),
  };
}
