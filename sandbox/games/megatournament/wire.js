// The payloads and answers of the mega tournament.

import { toDecimalText } from '../../frame/ledger.js';

export const iso = (time) => new Date(time).toISOString();
/** The client shows these amounts as they come, so a whole one has no decimals. */
export const money = (hundredths) => toDecimalText(hundredths).replace(/\.00$/, '');
export const linkTo = ({ id }) => `osg://ZizeDureVuzavorive/tournamentId=${id}`;

const best = (rows) => Math.max(0, ...rows.map(({ score }) => score));

/** A tournament as `player` sees it. */
export function item(tournament, player) {
  const { prizes, pool } = tournament;
  return {
    id: tournament.id,
    name: tournament.name,
    alias: tournament.name.toLowerCase().replaceAll(' ', '-'),
    joinFee: money(tournament.fee),
    status: tournament.status,
    createdAt: iso(tournament.createdAt),
    endAt: iso(tournament.endAt),
    winningPrizes: prizes.map(([minRank, maxRank, amount]) => ({
      minRank,
      maxRank,
      amount: money(amount),
      percentage: Math.round((amount * 10_000) / pool) / 100,
    })),
    maxTotalEntries: tournament.total,
    maxEntriesPerUser: tournament.perPlayer,
    enteredUserCount: tournament.sold,
    totalPrizePool: money(pool),
    totalWinners: prizes.at(-1)[1],
    myEntryCount: tournament.entriesOf(player),
    myHighestScore: best(tournament.rows.filter((row) => row.player === player)),
    highestScore: best(tournament.rows),
    deepLink: linkTo(tournament),
  };
}

export function leaderboardRow(tournament, row) {
  const { player, score, rank, entryNo } = row;
  const { profile } = player;
  return {
    username: profile.name || profile.username,
    score,
    rank,
    avatar: profile.avatar ?? 0,
    entryNo,
    winAmount: money(tournament.winningsOf(row)),
    totalPlayed: tournament.entriesOf(player),
    state: profile.address?.state ?? '',
  };
}

/** The part of a leaderboard that is the same for every page. */
export function standing(tournament, player) {
  const mine = tournament.standingsOf(player);
  const winnings = mine.reduce((sum, row) => sum + tournament.winningsOf(row), 0);
  return {
    myPlayer: mine.map((row) => leaderboardRow(tournament, row)),
    status: tournament.status,
    totalWinnings: money(winnings),
  };
}

export const historyRow = (tournament, { score, entryNo }, endedAt) => ({
  tournamentId: tournament.id,
  tournamentName: tournament.name,
  joinFee: money(tournament.fee),
  score: String(score),
  entryNo,
  winAmount: '0',
  endAt: iso(endedAt),
});
