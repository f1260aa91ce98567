// The payloads of a game. `receiver` is the seat of the player that a payload is meant for.

import { toDecimalText } from '../../frame/ledger.js';
import { playerInfo } from '../common/bots.js';
import { legalCards, scoreText } from './rules.js';

/** Others' cards are never sent. */
export const player = ({ id, player: who, bid, tricks, scores, total, card, hasLeft }) => ({
  playerId: id,
  userId: who.userId,
  handBid: bid,
  currentHand: tricks,
  scores: scores.map(scoreText),
  totalScore: scoreText(total),
  roundScore: scoreText(scores.at(-1) ?? 0),
  currentCard: card,
  playerInfo: playerInfo(who),
  active: !hasLeft,
  cards: [],
});

export const table = (at, receiver) => ({
  tableId: at.id,
  tableType: at.tableType,
  roundNo: at.roundNo,
  totalRounds: at.totalRounds,
  handNo: at.handNo,
  turnNo: String(at.trick.length),
  dealerId: at.dealer,
  currentTurn: at.turn.seat?.id ?? '',
  gameStatus: at.status,
  mode: 'classic',
  players: at.seats.map(player),
  myPlayerId: receiver.id,
  timeout: at.timeout,
  roundStartedAt: at.startedAt,
});

export const dealt = (at, receiver) => ({
  tableId: at.id,
  roundNo: at.roundNo,
  gameStatus: at.status,
  myPlayerId: receiver.id,
  totalScore: scoreText(receiver.total),
  cards: receiver.hand,
  timeout: at.timeout,
});

/** Only the player whose turn it is hears which cards they may play. */
export const turn = (at, receiver) => {
  const { seat, timeout } = at.turn;
  return {
    tableId: at.id,
    gameStatus: at.status,
    myPlayerId: receiver.id,
    playerId: seat.id,
    cards: receiver === seat ? legalCards(seat.hand, at.trick) : [],
    servertime: at.serverTime,
    timeout,
  };
};

export const thrown = (at, seat, card) => ({ tableId: at.id, gameStatus: at.status, playerId: seat.id, card });

export const trickEnd = (at, winner) => ({
  tableId: at.id,
  handScore: winner.tricks,
  totalScore: Math.trunc(winner.total / 10),
  handNo: at.handNo,
  winnerId: winner.id,
  timeout: at.timeout,
});

export const scoreboard = (at, receiver) => ({
  scoreboard: at.seats.map(({ id, player: who, scores, total }) => ({
    playerId: id,
    userId: who.userId,
    name: who.profile.name,
    username: who.profile.username,
    avatar: who.profile.avatar,
    scores: scores.map(scoreText),
    totalScore: scoreText(total),
  })),
  isFinalRound: at.roundNo === at.totalRounds && at.seats.every(({ scores }) => scores.length === at.roundNo),
  myPlayerId: receiver?.id ?? '',
  tableId: at.id,
});

/** `share` is what each winner gets, in hundredths. The winners come first, then the rest by total. */
export function result(at, share) {
  const players = at.seats.map((seat) => {
    const isWinner = at.winners.includes(seat);
    const { name, avatar } = seat.player.profile;
    const winAmount = toDecimalText(isWinner ? share : 0);
    return {
      playerId: seat.id,
      name,
      avatar,
      totalScore: scoreText(seat.total),
      winAmount,
      isWinner,
      total: seat.total,
    };
  });
  players.sort((a, b) => b.isWinner - a.isWinner || b.total - a.total);
  return { tableId: at.id, players: players.map(({ total: _, ...shown }) => shown) };
}

/** `prize` is in hundredths; a loss shows as the fee taken. */
export const historyRow = (at, seat, won, prize) => ({
  tableId: at.id,
  joinFee: toDecimalText(at.fee),
  winLoseAmount: won ? prize / 100 : -at.fee / 100,
  outcome: won ? 'won' : 'lost',
  active: !seat.hasLeft,
  startedAt: at.startedAt,
});
