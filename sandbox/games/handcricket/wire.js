// The payloads of a match that are not the table's own.

import { toDecimalText } from '../../frame/ledger.js';
import { seatedPlayer } from '../common/waiting-tables.js';

export const seatIds = (seats) => seats.map(({ id }) => id);

/** The table type as the lobby knows it. */
export const tableTypeOf = ({ tableTypeId, amount, winnings, wickets, userCount }) => ({
  tableTypeId,
  amount,
  winnings,
  wickets,
  userCount,
});

export const joinAnswer = (table, seat) => ({
  myPlayerId: seat.id,
  matchingTimeout: table.startedAt,
  players: table.seats.map(seatedPlayer),
});

/** What a player who comes back in the middle of an innings needs. */
export const ongoingGame = (table) => ({
  setGame: table.seats.map((seat) => {
    const { score, wickets } = table.battingOf(seat);
    return {
      playerId: seat.id,
      score: String(score),
      remainingWickets: String(table.current.totalWickets - wickets),
      oversScore: [...table.current.balls],
      remainingRunsLimit: table.limitsOf(seat),
    };
  }),
});

/** `share` is what each winner gets, in hundredths. The winners first. */
export const gameEnded = (table, share) => ({
  tableId: table.id,
  players: [...table.seats]
    .sort((a, b) => table.winners.includes(b) - table.winners.includes(a))
    .map((seat) => {
      const isWinner = table.winners.includes(seat);
      const { name, username, avatar } = seat.player.profile;
      return {
        playerId: seat.id,
        name,
        username,
        avatar,
        score: String(table.battingOf(seat).score),
        winAmount: toDecimalText(isWinner ? share : 0),
        isWinner,
      };
    }),
});

export const historyRow = (table, seat, won, prize) => ({
  tableId: table.id,
  joinFee: toDecimalText(table.fee),
  winLoseAmount: toDecimalText(won ? prize : table.fee),
  outcome: won ? 'won' : 'lost',
  totalScore: String(table.battingOf(seat).score),
  startedAt: table.startedAt,
});
