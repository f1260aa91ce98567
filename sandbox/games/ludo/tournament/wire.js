// The payloads and answers of a tournament.

import { toDecimalText } from '../../../frame/ledger.js';
import { tableFor } from '../wire.js';

const SHARE_LINK = 'osg://Ludo/Ludo_Tournament';

export const iso = (time) => new Date(time).toISOString();
/** The client shows these amounts as they come, so a whole one has no decimals. */
export const money = (hundredths) => toDecimalText(hundredths).replace(/\.00$/, '');
export const identity = ({ id, name }) => ({ tournamentId: id, tournamentName: name });
export const winnerCount = ({ prizes }) => prizes.at(-1)[1];

const playersIn = (tournament, roundNo) => tournament.size / tournament.playersPerGame ** Math.max(0, roundNo - 1);

const terms = (tournament) => ({
  winnerCount: winnerCount(tournament),
  maxNoPlayers: tournament.size,
  noJoinedPlayers: tournament.joinedCount,
  noPlayersPerGame: tournament.playersPerGame,
  joinFee: money(tournament.fee),
  totalAmount: money(tournament.pool),
  winningPrizes: tournament.prizes.map(([minRank, maxRank, percentage]) => ({
    minRank,
    maxRank,
    amount: money(tournament.prizeAt(minRank)),
    percentage,
  })),
});

export const item = (tournament) => ({
  id: tournament.id,
  name: tournament.name,
  alias: tournament.name.toLowerCase().replaceAll(' ', '-'),
  status: tournament.status,
  createdAt: iso(tournament.createdAt),
  registerTill: iso(tournament.registerTill),
  startAt: iso(tournament.startOf(1)),
  endAt: iso(tournament.endAt),
  minNoPlayers: tournament.playersPerGame,
  isRepeatable: tournament.isRepeatable,
  isActive: tournament.isActive,
  isDeleted: false,
  currentRoundNo: tournament.roundNo,
  totalRounds: tournament.rounds,
  remainingUsers: tournament.roundNo > 0 ? playersIn(tournament, tournament.roundNo) : tournament.joinedCount,
  dynamicLink: SHARE_LINK,
  shareLink: SHARE_LINK,
  ...terms(tournament),
});

export const changed = (tournament) => ({
  tournamentId: tournament.id,
  joinedPlayer: tournament.joinedCount,
  winningAmount: money(tournament.pool),
  totalRounds: tournament.rounds,
});

export const reminder = (tournament) => ({ ...identity(tournament), startAt: iso(tournament.startOf(1)) });

/** A player's table in a round, and the tournament as it stands in that round. */
export const round = (tournament, { table }, roundNo, player) => ({
  table: tableFor(table, player),
  tournamentData: {
    ...identity(tournament),
    ...terms(tournament),
    roundInfo: {
      startAt: iso(tournament.startOf(roundNo)),
      endAt: table.endAt,
      roundNo,
      totalRounds: tournament.rounds,
      remainingUsers: playersIn(tournament, roundNo),
    },
  },
});

/** To one who left a table that plays on, all who are still there are its winners. */
export function roundFinished({ table, winner }, roundNo) {
  const winners = winner ? [table.seatOf(winner)] : table.present;
  return { tableId: table.id, winners: winners.map(({ id }) => id), roundNo };
}

export const outcome = (tournament, player) => ({
  rank: tournament.bracket.rankOf(player),
  winAmount: money(tournament.prizeOf(player)),
});

export function verdict(tournament, player) {
  const { rank, winAmount: prize } = outcome(tournament, player);
  const finished = tournament.status === 'completed';
  return { finished, ...identity(tournament), rank, prize, noPlayersPerGame: tournament.playersPerGame };
}

export function leaderboardRow(tournament, roundNo, { player, score, rank, isThrough }) {
  const endsHere = roundNo === tournament.rounds || !isThrough;
  const isDecided = tournament.bracket.rounds[roundNo - 1].every(({ winner }) => winner);
  const winAmount = money(endsHere && isDecided ? tournament.prizeAt(rank) : 0);
  return { userId: player.userId, userName: player.profile.name, score, rank, winAmount };
}
