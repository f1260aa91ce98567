import { Refusal } from '../../../frame/errors.js';
import { page, toHundredths } from '../../../frame/ledger.js';
import { decimalText, digits, filledText, oneOf, optional, paging } from '../../../frame/shape.js';
import { boardPlayer } from '../wire.js';
import * as wire from './wire.js';

const LIST_QUERY = {
  joinable: optional(oneOf('true')),
  isActive: optional(oneOf('true', 'false')),
  userId: filledText,
  ...paging,
  sortBy: oneOf('startAt', 'endAt'),
  sortDir: optional(oneOf('1', '-1')),
  noPlayersPerGame: optional(oneOf('2', '4')),
  winnerCount: optional(oneOf('single', 'multi')),
  minJoinFee: optional(decimalText),
  maxJoinFee: optional(decimalText),
};

function isInSection(tournament, player, { joinable, isActive }) {
  const hasJoined = tournament.entrants.has(player);
  if (joinable) return tournament.isJoinable && !hasJoined;
  return hasJoined && (isActive === 'true' ? tournament.isActive : tournament.status === 'completed');
}

function passesFilter(tournament, { noPlayersPerGame, winnerCount, minJoinFee = 0, maxJoinFee = Infinity }) {
  if (noPlayersPerGame && tournament.playersPerGame !== Number(noPlayersPerGame)) return false;
  if (winnerCount && winnerCount !== (wire.winnerCount(tournament) > 1 ? 'multi' : 'single')) return false;
  return tournament.fee >= toHundredths(minJoinFee) && tournament.fee <= toHundredths(maxJoinFee);
}

/** `listFor(player)` gives every tournament that the player may know of. */
export function addTournamentRoutes({ api }, listFor) {
  api.get('/ludo/tournament', { query: LIST_QUERY }, ({ player, query }) => {
    if (query.userId !== player.userId) throw new Refusal(403, "That is another player's list");
    const items = listFor(player)
      .filter((tournament) => isInSection(tournament, player, query) && passesFilter(tournament, query))
      .map(wire.item)
      .sort((a, b) => a[query.sortBy].localeCompare(b[query.sortBy]) * Number(query.sortDir ?? 1));
    return page(items, query, 'items');
  });

  /** `handler` takes the tournament, and then the request. */
  function route(method, path, query, handler) {
    api[method](`/ludo/tournament/:id/${path}`, { query }, (request) => {
      const tournament = listFor(request.player).find(({ id }) => id === request.params.id);
      if (!tournament) throw new Refusal(404, 'There is no such tournament');
      return handler(tournament, request);
    });
  }

  route('post', 'join', {}, (tournament, { player }) => {
    tournament.join(player);
    return wire.item(tournament);
  });

  route('get', 'userStatus', {}, (tournament, { player }) => {
    const isRegistered = tournament.entrants.has(player);
    return {
      isRegistered,
      canPlay: isRegistered && tournament.status === 'started' && !tournament.bracket.isOut(player),
    };
  });

  route('get', 'myRank', {}, (tournament, { player }) => wire.outcome(tournament, player));
  route('get', 'checkIfFinished', { round: digits }, (tournament, { player }) => wire.verdict(tournament, player));

  route('get', 'finishedRounds', {}, (tournament, { player }) => {
    const played = tournament.bracket.pathOf(player).filter(({ group }) => group.winner);
    const describe = ({ roundNo, group }) => ({ roundNo, score: group.scores.get(player) ?? 0, roomCode: group.code });
    return { ...wire.outcome(tournament, player), rounds: played.map(describe) };
  });

  route('get', 'rounds/:round', {}, (tournament, { player, params }) => {
    const roundNo = Number(params.round);
    if (!(roundNo >= 1 && roundNo <= tournament.rounds)) throw new Refusal(404, 'There is no such round');
    const seats = tournament.bracket.pathOf(player)[roundNo - 1]?.group.table?.seats ?? [];
    return { players: seats.map(boardPlayer), startAt: wire.iso(tournament.startOf(roundNo)) };
  });

  route('get', 'leaderboard/:round', { skip: digits, count: digits }, (tournament, { player, params, query }) => {
    const [roundNo, skip, count] = [params.round, query.skip, query.count].map(Number);
    const rows = tournament.bracket.standings(roundNo).map((row) => wire.leaderboardRow(tournament, roundNo, row));
    return {
      items: rows.slice(skip, skip + count),
      meta: { totalCount: rows.length, skip, count },
      myPlayer: rows.find(({ userId }) => userId === player.userId) ?? null,
    };
  });
}
