import { htmlPage } from '../../flows/pages/index.js';
import { Refusal } from '../../frame/errors.js';
import { toHundredths } from '../../frame/ledger.js';
import {
  boolean,
  check,
  decimalText,
  digits,
  filledText,
  nothing,
  number,
  oneOf,
  optional,
  paging,
  text,
} from '../../frame/shape.js';
import { ownerOf } from '../common/board.js';
import { botMaker } from '../common/bots.js';
import { HOW_TO_PLAY, configuration } from './catalogue.js';
import { Game, ME, RULES } from './game.js';
import { LIVE, PAST } from './programme.js';
import { Tournament } from './tournament.js';
import * as wire from './wire.js';

const ID = 'ZizeDureVuzavorive';
const HISTORY = ID.toLowerCase();
const TABLE_ID_LENGTH = 8;
const USUALLY_ONLINE = 180;
/** What a player's own past entries scored, in halves: enough to be among the prizes now and then. */
const PAST_HALF_POINTS = [300, 640];
const HOUR_MILLISECONDS = 3600 * 1000;

const LIST_QUERY = {
  isActive: oneOf('true', 'false'),
  userId: optional(filledText),
  ...paging,
  sortBy: oneOf('createdAt'),
  sortDir: optional(oneOf('1', '-1')),
  winnerCount: optional(oneOf('single', 'multi')),
  minJoinFee: optional(decimalText),
  maxJoinFee: optional(decimalText),
};
const count = optional(number);
const SETTINGS = {
  totalMoves: count,
  lives: count,
  turnSeconds: count,
  homeBonus: count,
  killBonus: count,
  pointsPerRemainingMove: count,
  maintenance: optional(boolean),
};
const NEW_TOURNAMENT = {
  name: 'Test Mega',
  fee: '10',
  pool: '1000',
  perPlayer: 3,
  total: 100,
  entries: 10,
  age: 60,
  endsIn: 3600,
  prizes: [
    [1, 1, '500'],
    [2, 2, '300'],
    [3, 4, '100'],
  ],
};

function passesFilter(tournament, { winnerCount, minJoinFee = 0, maxJoinFee = Infinity }) {
  const isSingle = tournament.prizes.at(-1)[1] === 1;
  if (winnerCount && winnerCount !== (isSingle ? 'single' : 'multi')) return false;
  return tournament.fee >= toHundredths(minJoinFee) && tournament.fee <= toHundredths(maxJoinFee);
}

export default function (sandbox) {
  const { api, clock, config, control, ledger, origin, players, random, sockets, web } = sandbox;
  const socket = sockets.get(ID);
  const newBot = botMaker(random.fork('megatournament/bots'), 'zizeDureVuzavorive');
  const dice = random.fork('megatournament/dice');
  const chance = random.fork('megatournament/tables');
  const settings = { ...RULES, maintenance: false };
  /** The player's next dice, laid out by a test. */
  const scriptedDice = [];
  const live = [];
  /** Player to the tournaments of their made-up past. */
  const pasts = new Map();
  /** Player to their latest game. */
  const games = new Map();
  /** Those whose game ended while they were not connected. */
  const uninformed = new Set();
  let tournamentCount = 0;

  function create(plan) {
    const bots = Array.from({ length: plan.entries }, newBot);
    return new Tournament(sandbox, { ...plan, id: `M${1001 + tournamentCount++}` }, bots);
  }

  function offer(plan) {
    const tournament = create(plan);
    live.push(tournament);
    return tournament;
  }

  /** The player's entries in a past tournament, newest first in their history. */
  function makeUpPast(player) {
    const luck = random.fork(`megatournament/past/${player.userId}`);
    const made = PAST.map((plan) => {
      const tournament = create(plan);
      tournament.countsInStatistics = false;
      for (let entryNo = plan.mine; entryNo >= 1; entryNo--) {
        const score = luck.integer(...PAST_HALF_POINTS) / 2;
        const endedAt = tournament.endAt - (plan.mine - entryNo + 1) * HOUR_MILLISECONDS;
        const historyRow = wire.historyRow(tournament, { score, entryNo }, endedAt);
        ledger.rows(player, HISTORY).push(historyRow);
        tournament.bought.set(player, plan.mine);
        tournament.record(player, score, entryNo, { endedAt, historyRow });
      }
      tournament.settle({ paid: true });
      return tournament;
    });
    pasts.set(player, made);
  }

  const listFor = (player) => [...live, ...(pasts.get(player) ?? [])].filter(({ isTerminated }) => !isTerminated);

  function tournamentOf(player, id) {
    const tournament = listFor(player).find((candidate) => candidate.id === id);
    if (!tournament) throw new Refusal(404, 'There is no such tournament');
    return tournament;
  }

  /** Takes the fee as the client shows it: bonus up to its share, then the main balance, then the winnings. */
  function payFee(player, hundredths) {
    const { balances } = player;
    const share = Number(config.current.commissions?.bonusCommission ?? 0);
    const bonus = Math.min(balances.bonus, Math.round((hundredths * share) / 100));
    const main = Math.min(balances.main, hundredths - bonus);
    const receipt = { bonus, main, win: hundredths - bonus - main };
    ledger.debit(player, 'win', receipt.win);
    for (const balance of ['main', 'bonus']) ledger.debit(player, balance, receipt[balance]);
    return receipt;
  }

  const isConnected = (player) => socket.connectedPlayers.includes(player);

  const host = {
    tell(game, event, payload) {
      if (event === 'gameFinished' && !isConnected(game.player)) uninformed.add(game.player);
      socket.emit(game.player, event, payload);
    },

    onFinished({ id, player, tournament, entryNo, total: score }) {
      const historyRow = ledger.record(player, HISTORY, wire.historyRow(tournament, { score, entryNo }, clock.now()));
      tournament.record(player, score, entryNo, { historyRow });
      const [best] = tournament.standingsOf(player);
      const entriesLeft = tournament.perPlayer - tournament.entriesOf(player);
      return { tableId: id, score, highestScore: best.score, entriesLeft, rank: best.rank };
    },
  };

  const tableOf = (game) => ({
    tableId: game.id,
    playerIds: [ME],
    pawnPositions: Object.entries(game.position.cells).map(([pawn, position]) => {
      const points = ownerOf(pawn) === ME ? game.position.steps.get(pawn) : 0;
      return { pawn, position, points: String(points) };
    }),
    myPlayerId: ME,
    joinFee: wire.money(game.tournament.fee),
    totalMoves: game.rules.totalMoves,
    lives: game.lives,
    homeBonus: game.rules.homeBonus,
  });

  /** The "reconnectGame" of the player's game, if it runs or ended unseen. */
  function wayBack(player) {
    const game = games.get(player);
    if (!game || (game.status === 'finished' && !uninformed.has(player))) return undefined;
    const common = { tableInfo: tableOf(game), tournamentData: wire.item(game.tournament, player) };
    if (game.status === 'finished') return { status: 'completed', gameResult: game.result, ...common };
    const { action, timeout, dice: dices, moves: canMovePawns } = game.turn;
    return { status: 'started', action, timeout, dices, canMovePawns, score: String(game.total), ...common };
  }

  /** A game that comes back before its client was ready is resumed, and so needs no "readyToStart". */
  function sendWayBack(player, reply, extra = {}) {
    const way = wayBack(player);
    reply('reconnectGame', { isReconnected: Boolean(way), ...extra, ...way });
    if (way?.status === 'completed') uninformed.delete(player);
    games.get(player)?.begin();
  }

  const document = () => configuration(origin);
  sandbox.addGame(ID, {
    config: document,
    running: wayBack,
    greet: ({ player, reply }) => sendWayBack(player, reply),
  });

  api.get('/ludo/mega-tournament', { query: LIST_QUERY }, ({ player, query }) => {
    const isActive = query.isActive === 'true';
    if (!isActive && query.userId !== player.userId) throw new Refusal(403, "That is another player's list");
    const isInSection = (tournament) =>
      isActive ? tournament.isLive : tournament.status === 'completed' && tournament.entriesOf(player) > 0;
    const direction = Number(query.sortDir ?? 1);
    const items = listFor(player)
      .filter((tournament) => isInSection(tournament) && passesFilter(tournament, query))
      .sort((a, b) => (a.createdAt - b.createdAt) * direction)
      .map((tournament) => wire.item(tournament, player));
    const [skip, limit] = [Number(query.skip), Number(query.limit)];
    return { items: items.slice(skip, skip + limit), meta: { totalCount: items.length, skip, limit } };
  });

  api.get('/ludo/mega-tournament/:id', {}, ({ player, params }) => wire.item(tournamentOf(player, params.id), player));

  api.get('/ludo/mega-tournament/:id/leaderboard', { query: { skip: digits, count: digits } }, (request) => {
    const { player, params, query } = request;
    const tournament = tournamentOf(player, params.id);
    const [skip, size] = [Number(query.skip), Number(query.count)];
    const rows = tournament.standings;
    return {
      items: rows.slice(skip, skip + size).map((row) => wire.leaderboardRow(tournament, row)),
      meta: { totalCount: rows.length, skip, count: size },
      ...wire.standing(tournament, player),
    };
  });

  web.get('/pages/megatournament/rules/:language', ({ params: { language } }) => {
    if (!Object.hasOwn(HOW_TO_PLAY, language)) throw new Refusal(404, 'There is no such page');
    return htmlPage(HOW_TO_PLAY[language], language);
  });

  socket.on('getUserCount', nothing, ({ reply }) => {
    reply('onlineUserCountRes', { count: USUALLY_ONLINE + chance.integer(0, USUALLY_ONLINE / 10) });
  });

  socket.on('playTournamentGame', { tournamentId: filledText }, ({ player, data, reply }) => {
    if (settings.maintenance) throw new Refusal(503, 'The tournament is under maintenance');
    const tournament = tournamentOf(player, data.tournamentId);
    if (games.get(player)?.isOpen) throw new Refusal(400, 'You are playing an entry already');
    const entryNo = tournament.sell(player);
    let receipt;
    try {
      receipt = payFee(player, tournament.fee);
    } catch (refusal) {
      tournament.unsell(player);
      throw refusal;
    }
    const id = chance.id(TABLE_ID_LENGTH).toUpperCase();
    const roll = () => scriptedDice.shift() ?? dice.integer(1, 6);
    const game = new Game(host, { id, player, tournament, entryNo, receipt, rules: settings, clock, roll });
    games.set(player, game);
    uninformed.delete(player);
    reply('tournamentGameStarted', tableOf(game));
  });

  /** `handler` takes the player's game besides the usual. */
  function atGame(event, shape, handler) {
    socket.on(event, { ...shape, tableId: filledText }, (request) => {
      const game = games.get(request.player);
      const { tableId } = request.data;
      if (game?.id !== tableId) throw new Refusal(404, 'You are not at that table', { tableId });
      handler({ ...request, game });
    });
  }

  atGame('readyToStart', {}, ({ game, reply }) => {
    reply('readyToStartAck', { tableId: game.id });
    game.begin();
  });
  atGame('getLastGameEvent', {}, ({ game, reply }) => {
    if (game.status === 'playing') reply('next', game.next);
  });
  atGame('rollDice', {}, ({ game }) => game.roll());
  atGame('movePawn', { pawn: /^PW[1-4]-[1-4]$/, dice: oneOf(-1, 1, 2, 3, 4, 5, 6) }, ({ game, data }) => {
    game.move(data.pawn, data.dice);
  });
  atGame('skipTurn', {}, ({ game }) => game.skip());
  atGame('leaveTable', {}, ({ game }) => game.leave());
  socket.on('forceReconnect', { tableId: filledText }, ({ player, reply }) => {
    sendWayBack(player, reply, { forceReconnect: true });
  });

  /** An action on the tournament of `id`, or else the one offered last. */
  function onTournament(name, action) {
    control.add(name, (args) => {
      const tournament = args.id ? live.find(({ id }) => id === args.id) : live.at(-1);
      if (!tournament) throw new Error('there is no such tournament');
      action(tournament, args);
      return wire.item(tournament, players.named(args));
    });
  }

  function gameOf(args) {
    const game = games.get(players.named(args));
    if (!game) throw new Error('the player has played no entry');
    return game;
  }

  control.add('megaSetup', (changes) => {
    check(changes, SETTINGS, 'settings');
    Object.assign(settings, changes);
  });
  control.add('megaDice', ({ dice: next }) => {
    check(next, [oneOf(1, 2, 3, 4, 5, 6)], 'dice');
    scriptedDice.splice(0, Infinity, ...next);
  });
  control.add('megaTournament', ({ mobileNo, ...plan }) => {
    check(plan.name ?? '', text, 'name');
    return wire.item(offer({ ...NEW_TOURNAMENT, ...plan }), players.named({ mobileNo }));
  });
  onTournament('megaEnd', (tournament) => tournament.end());
  onTournament('megaTerminate', (tournament, { reason = 'The tournament was called off.' }) => {
    tournament.isTerminated = true;
    for (const game of games.values()) {
      if (game.tournament !== tournament) continue;
      if (game.isOpen) game.finish();
      ledger.refund(game.player, game.receipt);
      ledger.credit(game.player, 'bonus', game.receipt.bonus);
    }
    socket.broadcast('tournamentForceTerminated', {
      tournamentId: tournament.id,
      tournamentName: tournament.name,
      reason,
    });
  });
  control.add('megaGame', (args) => {
    const game = gameOf(args);
    const { action, dice: held, moves } = game.turn;
    const { id: tableId, status, lives, remainingMoves, score, totalBonus } = game;
    return {
      tableId,
      status,
      action,
      dice: held,
      moves,
      pawns: game.position.cells,
      lives,
      remainingMoves,
      score,
      totalBonus,
    };
  });
  control.add('megaFinish', (who) => {
    const game = games.get(players.named(who));
    if (game?.isOpen) game.finish();
  });
  control.add('megaPawns', ({ pawns = {}, ...who }) => {
    const game = gameOf(who);
    if (!game.isOpen) throw new Error(`the game is ${game.status}`);
    game.place(pawns);
    if (isConnected(game.player))
      sendWayBack(game.player, (event, payload) => socket.emit(game.player, event, payload));
  });

  LIVE.forEach(offer);
  players.onCreated(makeUpPast);
}
