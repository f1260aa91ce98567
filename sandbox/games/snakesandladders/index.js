import { toHundredths } from '../../frame/ledger.js';
import { nothing } from '../../frame/shape.js';
import { botMaker, isHuman } from '../common/bots.js';
import { HowToPlay, NeverFills, configuration } from './catalogue.js';
import { addControl } from './control.js';
import { Table } from './table.js';
import { addRulesPages } from '../common/seated-games.js';
import { SeatedTables, WaitingTables, addChat, addUserCounts } from '../common/waiting-tables.js';
import * as wire from './wire.js';

export const GameId = 'SnakesAndLadders';
const TableIdLength = 8;

/** What the control action "snlSetup" changes; see the README. */
const DefaultSettings = {
  matchingSeconds: 30,
  botsAfter: 3,
  bots: undefined,
  botsFirst: 0,
  pace: 1,
  turnSeconds: 10,
  startSeconds: 5,
  gameSeconds: 300,
};

const shareOf = ({ prize, winners }) => (winners.length > 0 ? Math.floor(prize / winners.length) : 0);

export default function (sandbox) {
  const { clock, config, ledger, origin, random, sockets, web } = sandbox;
  const socket = sockets.get(GameId);
  const document = () => config.withOverrides(GameId, configuration(origin));
  const tableTypes = () => document().tables;
  const settings = { ...DefaultSettings };
  const scriptedDice = new Map();
  const dice = random.fork('snakesandladders/dice');
  const chance = random.fork('snakesandladders/tables');
  const newBot = botMaker(random.fork('snakesandladders/bots'), 'snakesandladders');
  const tables = new SeatedTables(socket);
  const rollFor = (player) => scriptedDice.get(player.isBot ? 'bots' : player)?.shift() ?? dice.integer(1, 6);

  const host = {
    tell: (table, event, payload) => tables.tell(table, event, payload),
    onLeft(table, seat) {
      settle(table, seat);
      counts.changed(table.tableType.tableTypeId);
    },
    onFinished(table) {
      const share = shareOf(table);
      for (const seat of table.present) settle(table, seat);
      host.tell(table, 'gameEnd', wire.gameEnded(table, share));
      for (const seat of table.present) if (isHuman(seat.player)) tables.forgetIfTold(seat.player);
      counts.changed(table.tableType.tableTypeId);
    },
  };

  function settle(table, seat) {
    if (seat.player.isBot) return;
    const won = table.winners.includes(seat);
    const prize = won ? shareOf(table) : 0;
    ledger.settleGame(seat.player, GameId, { won, prize, row: wire.historyRow(table, seat, won, prize) });
  }

  function start({ tableType, entries }) {
    const fee = toHundredths(tableType.amount);
    const prize = toHundredths(tableType.winnings[fee > 0 ? entries.length - 2 : 0] ?? 0);
    const id = chance.id(TableIdLength).toUpperCase();
    const table = new Table({ clock, settings, dice: rollFor }, host, { id, tableType, seats: entries, fee, prize });
    tables.add(table);
    for (const seat of table.seats.filter(({ player }) => isHuman(player))) {
      socket.emit(seat.player, 'startGameRes', wire.startGame(table, seat));
    }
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
    joinExtras: () => ({ gameStatus: 'waiting', isReconnected: false }),
    noBotsAt: NeverFills,
  });
  const playersAt = (tableTypeId) => waiting.waitingAt(tableTypeId) + tables.playersAt(tableTypeId);
  const counts = addUserCounts(socket, { tableTypes, playersAt });

  const atTable = tables.atTable.bind(tables);
  atTable('rollDice', {}, ({ table, seat }) => table.roll(seat));
  atTable('movePawn', { pawnId: /^PW[1-4]-\d$/ }, ({ table, seat, data }) => table.move(seat, data.pawnId));
  atTable('skipTurn', {}, ({ table, seat }) => table.skip(seat));
  atTable('leaveTable', {}, ({ table, seat }) => table.leave(seat));
  socket.on('checkIfJoined', nothing, () => {});
  socket.on('forceReconnect', nothing, ({ player, reply }) => reply('reconnectGame', reconnection(player)));

  addChat(socket, (player) => tables.chatPlace(player, waiting));

  /**
   * The "reconnectGame" of a player: their waiting table, their match, or once the end of the match they missed. Only
   * what the player is told (`tells`) uses up that end; the shell's look at a running game does not.
   */
  function running(player, { tells = false } = {}) {
    const room = waiting.roomOf(player);
    if (room) {
      const entry = room.entries.find((candidate) => candidate.player === player);
      return {
        status: 'waiting',
        tableType: wire.tableTypeOf(room.tableType),
        joinTableRes: waiting.joinAnswer(room, entry),
      };
    }
    const table = tables.lastOf(player);
    if (!table) return undefined;
    const seat = table.seatOf(player);
    if (seat.hasLeft) {
      if (tells) tables.forget(player);
      return undefined;
    }
    const base = {
      tableType: wire.tableTypeOf(table.tableType),
      joinTableRes: wire.joinAnswer(table, seat),
      startGameRes: wire.startGame(table, seat),
    };
    if (table.status === 'starting') return { status: 'started', ...base };
    if (table.status === 'playing') {
      return { status: 'ongoing', ...base, setOngoingBoard: wire.ongoingBoard(table), nextTurnRes: table.lastNext };
    }
    if (tells) tables.forget(player);
    return { status: 'gameEnd', ...base, gameEndedResVo: wire.gameEnded(table, shareOf(table)) };
  }

  function reconnection(player) {
    const game = running(player, { tells: true });
    return game ? { isReconnected: true, ...game } : { isReconnected: false };
  }

  addControl(sandbox, {
    settings,
    scriptedDice,
    tables: () => tables.every,
    resume: (player) => socket.emit(player, 'reconnectGame', reconnection(player)),
  });
  sandbox.addGame(GameId, {
    config: () => configuration(origin),
    running,
    greet: ({ player, reply }) => reply('reconnectGame', reconnection(player)),
  });

  addRulesPages(web, 'snakesandladders', HowToPlay);
}
