import { toHundredths } from '../../frame/ledger.js';
import { integer, nothing } from '../../frame/shape.js';
import { botMaker } from '../common/bots.js';
import { addRulesPages, seatedHost, shareOf } from '../common/seated-games.js';
import { SeatedTables, WaitingTables, addChat, addUserCounts } from '../common/waiting-tables.js';
import { HOW_TO_PLAY, NEVER_FILLS, configuration } from './catalogue.js';
import { addControl } from './control.js';
import { Table } from './table.js';
import * as wire from './wire.js';

export const GAME_ID = 'HandCricket';
const TABLE_ID_LENGTH = 8;

/** What the control action "hcSetup" changes; see the README. */
const DEFAULT_SETTINGS = {
  matchingSeconds: 30,
  botsAfter: 3,
  pace: 1,
  turnSeconds: 8,
  tossSeconds: 6,
  startSeconds: 3,
  readSeconds: 2,
  breakSeconds: 3,
  batsFirst: undefined,
  seats: 2,
};

export default function (sandbox) {
  const { clock, config, ledger, origin, random, sockets, web } = sandbox;
  const socket = sockets.get(GAME_ID);
  const document = () => config.withOverrides(GAME_ID, configuration(origin));
  // Matches are of two; a waiting table of more seats lets a player leave ahead of another, who is renumbered.
  const tableTypes = () => document().tables.map((tableType) => ({ ...tableType, maxPlayer: settings.seats }));
  const settings = { ...DEFAULT_SETTINGS };
  /** The bots' next picks, which they take while they may. */
  const scriptedPicks = [];
  const chance = random.fork('handcricket/tables');
  const picks = random.fork('handcricket/picks');
  const newBot = botMaker(random.fork('handcricket/bots'), 'handCricket');
  const tables = new SeatedTables(socket);

  const choose = (open) => (open.includes(scriptedPicks[0]) ? scriptedPicks.shift() : picks.pick(open));
  const toss = (ids) => (ids.includes(settings.batsFirst) ? settings.batsFirst : chance.pick(ids));

  const host = {
    ...seatedHost({
      tables,
      ledger,
      gameId: GAME_ID,
      gameEnded: wire.gameEnded,
      historyRow: wire.historyRow,
      countsChanged: (tableTypeId) => counts.changed(tableTypeId),
    }),
    tellEach(table, event, payloadOf) {
      for (const seat of table.present) socket.emit(seat.player, event, payloadOf(seat));
    },
  };

  function start({ tableType, entries }) {
    const id = chance.id(TABLE_ID_LENGTH).toUpperCase();
    const terms = { id, tableType, seats: entries, fee: toHundredths(tableType.amount) };
    tables.add(
      new Table({ clock, settings, toss, choose }, host, { ...terms, prize: toHundredths(tableType.winnings) }),
    );
  }

  const waiting = new WaitingTables(sandbox, {
    socket,
    settings,
    newBot,
    tableTypes,
    isSeated: (player) => Boolean(tables.tableOf(player)),
    start: (room) => {
      start(room);
      counts.changed(room.tableType.tableTypeId);
    },
    noBotsAt: NEVER_FILLS,
  });
  const playersAt = (tableTypeId) => waiting.waitingAt(tableTypeId) + tables.playersAt(tableTypeId);
  const counts = addUserCounts(socket, { tableTypes, playersAt });

  for (const event of ['bat', 'bowl']) {
    tables.atTable(event, { runs: integer, turnNo: integer }, ({ table, seat, data }) => table.pick(seat, event, data));
  }
  tables.atTable('leaveTable', {}, ({ table, seat }) => table.leave(seat));
  // A developer's hook of another server, which nothing here needs.
  socket.on('flushRedis', nothing, () => {});
  socket.on('checkIfJoined', nothing, ({ player, reply }) =>
    reply('checkIfJoinedRes', { status: Boolean(running(player)) }),
  );

  addChat(socket, (player) => tables.chatPlace(player, waiting));

  /**
   * The "reconnectGame" of a player: their waiting table, their match, or the end of the match they missed, which only
   * the game's own connection tells, and only once.
   */
  function running(player, { tells = false } = {}) {
    const room = waiting.roomOf(player);
    if (room) {
      const entry = room.entries.find((candidate) => candidate.player === player);
      const tableType = wire.tableTypeOf(room.tableType);
      return { status: 'waiting', tableType, joinTableRes: waiting.joinAnswer(room, entry) };
    }
    const table = tables.lastOf(player);
    const seat = table?.seatOf(player);
    if (!seat || seat.hasLeft) {
      if (tells) tables.forget(player);
      return undefined;
    }
    const base = { tableType: wire.tableTypeOf(table.tableType), joinTableRes: wire.joinAnswer(table, seat) };
    if (!table.isOpen) {
      if (tells) tables.forget(player);
      return { status: 'gameEnd', ...base, gameEndedRes: wire.gameEnded(table, shareOf(table)) };
    }
    const innings = { ...base, inningStartRes: table.inningsRecord };
    if (table.status === 'starting') return { status: 'started', ...innings };
    return {
      status: 'ongoing',
      ...innings,
      setOngoingGame: wire.ongoingGame(table),
      ...(table.ball && { turnStartRes: table.ballRecord(seat) }),
      ...(table.lastBallEnd && { turnEndRes: table.lastBallEnd }),
    };
  }

  const reconnection = (player) => {
    const game = running(player, { tells: true });
    return game ? { isReconnected: true, ...game } : { isReconnected: false };
  };

  addControl(sandbox, {
    settings,
    scriptedPicks,
    tables: () => tables.every,
    leaveWaiting: (player) => waiting.leave(player),
    resume: (player) => socket.emit(player, 'reconnectGame', reconnection(player)),
  });
  sandbox.addGame(GAME_ID, {
    config: () => configuration(origin),
    running,
    greet: ({ player, reply }) => reply('reconnectGame', reconnection(player)),
  });

  addRulesPages(web, 'handcricket', HOW_TO_PLAY);
}
