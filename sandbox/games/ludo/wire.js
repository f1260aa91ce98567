// The payloads of a match.

import { toDecimalText } from '../../frame/ledger.js';
import { playerInfo } from '../common/bots.js';

/** The order of the `lives` list, which is not that of play. */
const SEATS_BY_NUMBER = ['PL1', 'PL2', 'PL3', 'PL4'];

export const seatIds = (seats) => seats.map(({ id }) => id);

export function boardPlayer({ id, player, lives }) {
  const { winMatches: won = 0, lossMatches: lost = 0 } = player.profile.stats.ludo ?? {};
  return { playerId: id, userId: player.userId, playerInfo: playerInfo(player), lives, stats: { won, lost } };
}

export const tableFor = (table, player) => ({
  tableId: table.id,
  type: table.type,
  players: table.seats.map(boardPlayer),
  myPlayerId: table.seatOf(player).id,
  winningAmount: toDecimalText(table.prize),
  joinFee: toDecimalText(table.fee),
  endAt: table.endAt ?? null,
});

export const next = (table) => ({
  tableId: table.id,
  player: table.turn.seat.id,
  action: table.turn.action,
  canMovePawns: table.turn.moves,
  timeout: table.turn.timeout,
  lives: SEATS_BY_NUMBER.map((id) => table.seat(id)?.lives ?? 0),
});

export const scores = ({ position }) => Object.fromEntries(SEATS_BY_NUMBER.map((id) => [id, position.score(id)]));

export function moved(table, pawn, die, victim) {
  const entry = (id, usedDice) => ({ pawn: id, position: table.position.cellOf(id), usedDice });
  const movedPawns = victim ? [entry(pawn, die), entry(victim, 0)] : [entry(pawn, die)];
  return { tableId: table.id, movedPawns, scores: scores(table) };
}

/** What a player who comes back needs to carry on. */
export const gameTableData = ({ turn, position }) => ({
  action: turn.action,
  timeout: turn.timeout,
  currentTurn: turn.seat.id,
  currency: 'INR',
  lastDiceValues: turn.dice,
  pawnPositions: Object.entries(position.cells).map(([pawn, cell]) => ({ pawn, position: cell })),
  canMovePawns: turn.moves,
});

/** `share` is what each winner gets, in hundredths. The winners are listed first, and the rest by score. */
export function result(table, share) {
  const players = table.seats.map((seat) => {
    const isWinner = table.winners.includes(seat);
    const { name, avatar } = seat.player.profile;
    const totalScore = String(table.position.score(seat.id));
    return { playerId: seat.id, name, avatar, totalScore, winAmount: toDecimalText(isWinner ? share : 0), isWinner };
  });
  return {
    tableId: table.id,
    winner: table.winners[0]?.id ?? '',
    winningAmount: toDecimalText(share),
    winners: seatIds(table.winners),
    players: players.sort((a, b) => b.isWinner - a.isWinner || b.totalScore - a.totalScore),
  };
}

export const userDetails = ({ userId, profile }) => ({ name: profile.name, avatarIndex: profile.avatar, userId });

export const historyRow = (table, won, prize) => ({
  tableId: table.id,
  joinFee: toDecimalText(table.fee),
  gameType: table.type,
  outcome: won ? 'won' : 'lost',
  winLoseAmount: (won ? prize : table.fee) / 100,
  roomSize: table.seats.length,
});
