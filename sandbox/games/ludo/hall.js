import { Refusal } from '../../frame/errors.js';
import { botMaker } from '../common/bots.js';
import { SEATS } from '../common/board.js';
import { Table } from './table.js';

const TABLE_ID_LENGTH = 8;

/** What ordinary tables and tournaments share: the tables, who looks at which, the dice and the bots. */
export class Hall {
  /** What the control action "ludoSetup" changes; see the README. */
  settings = { pace: 1, botsReady: true };
  /** Dice that a test has laid out, for a player or for "bots". */
  scriptedDice = new Map();
  #tables = new Map();
  /** A player can sit at an ordinary table and in a tournament at once, and hears only the table last asked about. */
  #watched = new Map();
  #dice;
  #chance;

  constructor({ clock, random, sockets }) {
    this.clock = clock;
    this.socket = sockets.get('Ludo');
    this.newBot = botMaker(random.fork('ludo/bots'), 'ludo');
    this.#dice = random.fork('ludo/dice');
    this.#chance = random.fork('ludo/tables');
  }

  get openTables() {
    return [...this.#tables.values()].filter((table) => table.isOpen);
  }

  newTableId() {
    return this.#chance.id(TABLE_ID_LENGTH).toUpperCase();
  }

  /** Seats the first of `players` by chance, and a lone opponent opposite. */
  open(host, { players, id = this.newTableId(), ...terms }) {
    const first = SEATS.indexOf(this.settings.seat ?? this.#chance.pick(SEATS));
    const stride = players.length === 2 ? 2 : 1;
    const seated = players.map((player, index) => [SEATS[(first + index * stride) % SEATS.length], player]);
    const table = new Table(this, host, { ...terms, id, players: Object.fromEntries(seated) });
    this.#tables.set(id, table);
    return table;
  }

  /** The table of a request, which its sender watches from now on. */
  visit(player, tableId) {
    const table = this.#tables.get(tableId);
    if (!table?.seatOf(player)) throw new Refusal(404, 'You are not at that table', { tableId });
    this.watch(player, table);
    return table;
  }

  watch(player, table) {
    this.#watched.set(player, table);
  }

  watchedBy(player) {
    return this.#watched.get(player);
  }

  isConnected(player) {
    return this.socket.connectedPlayers.includes(player);
  }

  /** Sends to those who are still at the table and watch it. */
  tell(table, event, payload) {
    const watchers = table.present.map(({ player }) => player).filter((player) => this.watchedBy(player) === table);
    this.socket.emit(watchers, event, payload);
  }

  rollFor(player) {
    return this.scriptedDice.get(player.isBot ? 'bots' : player)?.shift() ?? this.#dice.integer(1, 6);
  }
}
