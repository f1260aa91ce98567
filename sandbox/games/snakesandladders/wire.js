// The payloads of a match.

import { toDecimalText } from '../../frame/ledger.js';
import { seatedPlayer } from '../common/waiting-tables.js';

export const seatIds = (seats) => seats.map(({ id }) => id);

/** The table type as the lobby knows it. */
export const tableTypeOf = ({ tableTypeId, amount, maxPlayer, winnings, userCount }) => ({
  tableTypeId,
  amount,
  maxPlayer,
  winnings,
  userCount,
});

export const joinAnswer = (table, seat) => ({
  myPlayerId: seat.id,
  matchingTimeout: table.startedAt,
  gameStatus: table.status === 'starting' ? 'started' : 'ongoing',
  isReconnected: true,
  players: table.present.map(seatedPlayer),
});

export const startGame = (table, seat) => ({
  tableId: table.id,
  joinFee: toDecimalText(table.fee),
  winAmount: toDecimalText(table.prize),
  myPlayerId: seat.id,
  startGameTimeOut: table.startsAt,
  gameDurationTimeout: table.endsAt,
});

export const ongoingBoard = (table) => ({
  setBoard: table.present.map(({ id, lives, die }) => ({
    playerId: id,
    score: String(table.position.score(id)),
    lives,
    dice: die,
    pawnPos: table.position.pawnsOf(id).map((pawnId) => ({ pawnId, pos: table.position.tiles.get(pawnId) })),
  })),
});

/** `share` is what each winner gets, in hundredths. In the order of the ranking, which the client does not sort. */
export const gameEnded = (table, share) => ({
  tableId: table.id,
  players: table.ranking.map((seat) => {
    const isWinner = table.winners.includes(seat);
    const { name, avatar } = seat.player.profile;
    return {
      playerId: seat.id,
      name,
      avatar,
      totalScore: String(table.scoreOf(seat)),
      winAmount: toDecimalText(isWinner ? share : 0),
      isWinner,
    };
  }),
});

export const historyRow = (table, seat, won, prize) => ({
  tableId: table.id,
  joinFee: toDecimalText(table.fee),
  roomSize: table.seats.length,
  winLoseAmount: toDecimalText(won ? prize : table.fee),
  outcome: won ? 'won' : 'lost',
  totalScore: String(table.scoreOf(seat)),
  startedAt: table.startedAt,
});
