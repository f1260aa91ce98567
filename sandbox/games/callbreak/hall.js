import { Refusal } from '../../frame/errors.js';
import { toHundredths } from '../../frame/ledger.js';
import { botMaker, isHuman } from '../common/bots.js';
import { takeStake } from '../common/stakes.js';
import { NEVER_FILLS } from './catalogue.js';
import { SEATS } from './rules.js';
import { Table } from './table.js';
import * as wire from './wire.js';

const TABLE_ID_LENGTH = 10;
const SECONDS_BETWEEN_BOTS = 0.7;

/** What the control action "callbreakSetup" changes; see the README. */
export const DEFAULT_SETTINGS = {
  pace: 1,
  botsAfter: 3,
  timings: { matching: 30, roundStart: 5, deal: 4, turn: 15, collect: 1.5, betweenRounds: 5 },
};

const shareOf = ({ prize, winners }) => (winners.length > 0 ? Math.floor(prize / winners.length) : 0);

/** Every table, the searches that fill them, and what they cost and pay. */
export class Hall {
  settings = structuredClone(DEFAULT_SETTINGS);
  /** Decks that a test has laid out, dealt before the seeded ones. */
  scriptedDecks = [];
  /** Joins that are answered with `accepted` false before one is taken. */
  refusals = 0;
  #sandbox;
  #tables = new Map();
  /** Table to the refunds of the fees of its waiting players. */
  #refunds = new Map();
  /** Each player's latest table. */
  #latest = new Map();
  #chance;
  #decks;

  constructor(sandbox) {
    const { random, sockets } = sandbox;
    this.#sandbox = sandbox;
    this.clock = sandbox.clock;
    this.socket = sockets.get('Callbreak');
    this.newBot = botMaker(random.fork('callbreak/bots'), 'callbreak');
    this.#chance = random.fork('callbreak/tables');
    this.#decks = random.fork('callbreak/decks');
  }

  get openTables() {
    return [...this.#tables.values()].filter((table) => table.isOpen);
  }

  table(id) {
    return this.#tables.get(id);
  }

  /** The player's latest table, open or not. */
  latestOf(player) {
    return this.#latest.get(player);
  }

  /** The open table at which the player still sits. */
  tableOf(player) {
    const table = this.#latest.get(player);
    const seat = table?.seatOf(player);
    return table?.isOpen && seat && !seat.hasLeft ? table : undefined;
  }

  pickDealer() {
    return this.#chance.pick(SEATS);
  }

  nextDeck(deck) {
    return this.scriptedDecks.shift() ?? this.#decks.shuffled(deck);
  }

  /** Sends to those at the table who have not left; `payload` may be a function of the receiver's seat. */
  tell(table, event, payload) {
    for (const seat of table.present) {
      if (seat.player.isBot) continue;
      const meant = typeof payload === 'function' ? payload(seat) : payload;
      if (meant) this.socket.emit(seat.player, event, meant);
    }
  }

  /** Takes the fee and seats the player at the waiting table of that type, or at a new one. */
  join(player, tableType, reply) {
    if (this.tableOf(player)) throw new Refusal(400, 'You are already playing at a table');
    const refund = takeStake(this.#sandbox, player, toHundredths(tableType.amount));
    const table = this.#waitingTable(tableType) ?? this.#open(tableType);
    const seat = table.sit(player, this.settings.seat);
    this.#refunds.get(table).set(player, refund);
    this.#latest.set(player, table);
    reply('joinTableRes', {
      table: wire.table(table, seat),
      timeout: table.timeout,
      myPlayerId: seat.id,
      accepted: true,
    });
    table.startIfFull();
  }

  onMatchingTimeout(table) {
    table.discard();
    for (const seat of table.seats.filter(({ player }) => isHuman(player))) {
      this.#refunds.get(table).get(seat.player)();
      this.socket.emit(seat.player, 'matchingTimeoutRes', { tableId: table.id });
    }
  }

  onLeft(table, seat) {
    if (seat.player.isBot) return;
    if (table.status === 'waiting') {
      this.#refunds.get(table).get(seat.player)();
      if (!table.seats.some(({ player }) => isHuman(player))) table.discard();
    } else {
      this.#settle(table, seat);
    }
  }

  onFinished(table) {
    for (const seat of table.present) this.#settle(table, seat);
    this.tell(table, 'gameEnded', wire.result(table, shareOf(table)));
  }

  #waitingTable({ tableTypeId }) {
    return this.openTables.find((table) => table.status === 'waiting' && table.tableType.tableTypeId === tableTypeId);
  }

  #open(tableType) {
    const id = this.#chance.id(TABLE_ID_LENGTH).toUpperCase();
    const fee = toHundredths(tableType.amount);
    const table = new Table(this, this, { id, tableType, fee, prize: toHundredths(tableType.winnings) });
    this.#tables.set(id, table);
    this.#refunds.set(table, new Map());
    const { botsAfter, timings } = this.settings;
    if (tableType.tableTypeId !== NEVER_FILLS && botsAfter < timings.matching) this.#sendBots(table, botsAfter);
    return table;
  }

  #sendBots(table, seconds) {
    this.clock.after(seconds, () => {
      if (table.status !== 'waiting' || table.isFull) return;
      table.sit(this.newBot());
      table.startIfFull();
      this.#sendBots(table, SECONDS_BETWEEN_BOTS);
    });
  }

  #settle(table, seat) {
    if (seat.player.isBot) return;
    const won = table.winners.includes(seat);
    const prize = won ? shareOf(table) : 0;
    const row = wire.historyRow(table, seat, won, prize);
    this.#sandbox.ledger.settleGame(seat.player, 'Callbreak', { won, prize, row });
  }
}
