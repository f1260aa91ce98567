import { Refusal } from '../../frame/errors.js';
import { toDecimalText, toHundredths } from '../../frame/ledger.js';
import { botMaker } from '../common/bots.js';
import { NEVER_FILLS, SEATS } from './catalogue.js';
import { DECK, bestHand } from './hands.js';
import { barButtons, canGoAllIn } from './rules.js';
import { Table } from './table.js';
import * as wire from './wire.js';

/** Every duration in seconds; the control action "treskoSetup" changes them. */
export const USUAL_SETTINGS = {
  seat: null,
  players: 4,
  rounds: 5,
  pace: 1,
  botsAfter: 3,
  botMoves: [],
  searchSeconds: 30,
  joinSeconds: 0.7,
  gapSeconds: 1,
  roundStartSeconds: 5,
  bootSeconds: 1.5,
  dealSeconds: 2.5,
  turnSeconds: 15,
  sideshowSeconds: 10,
  resultSeconds: 4,
  rejectSeconds: 2,
  roundEndSeconds: 5,
  rebuySeconds: 10,
};

const TABLE_ID_LENGTH = 8;

/** The searches, the tables, the deck, the bots and the money of everyone at a table. */
export class Hall {
  settings = { ...USUAL_SETTINGS };
  #sandbox;
  #tables = new Set();
  /** Player to the table type of a buy-in that was asked for and not yet answered. */
  #offers = new Map();
  /** `{ type, entries: [{ player, stack }], timeout, timers }` */
  #searches = new Set();
  #deck;
  #bots;
  #plannedDeck = null;

  constructor(sandbox) {
    const { clock, random, sockets, ledger } = sandbox;
    this.#sandbox = sandbox;
    this.clock = clock;
    this.ledger = ledger;
    this.socket = sockets.get('Tresko');
    this.chance = random.fork('tresko/tables');
    this.newBot = botMaker(random.fork('tresko/bots'), 'tresko');
    this.#deck = random.fork('tresko/deck');
    this.#bots = random.fork('tresko/choices');
  }

  get openTables() {
    return [...this.#tables].filter((table) => table.isOpen);
  }

  tableOf(player) {
    return this.openTables.find((table) => table.seatOf(player));
  }

  /** The table at which the player sat last, even if it has closed. */
  lastTableOf(player) {
    return [...this.#tables].findLast((table) => table.seats.some((seat) => seat.player === player));
  }

  searchOf(player) {
    return [...this.#searches].find((search) => search.entries.some((entry) => entry.player === player));
  }

  /** Shuffled anew for each round, unless a test has laid out the next one. */
  shuffledDeck() {
    return this.#deck.shuffled(DECK);
  }

  planDeck(plan) {
    this.#plannedDeck = plan;
  }

  takeDeck() {
    const plan = this.#plannedDeck ?? {};
    this.#plannedDeck = null;
    return plan;
  }

  walletOf({ balances }) {
    return balances.main + balances.win;
  }

  // Buying in and searching.

  offerBuyIn(player, type) {
    if (this.tableOf(player) || this.searchOf(player)) {
      throw new Refusal(400, 'You are already at a table');
    }
    this.#offers.set(player, type);
    return { playerId: '', currentAmount: '0', walletBalance: wire.walletOf(player), timeout: '' };
  }

  buyIn(player, amount) {
    this.ledger.payFee(player, amount);
  }

  /** Seats the player in a search for his table type, and returns its deadline. */
  acceptBuyIn(player, type, amount) {
    const offered = this.#offers.get(player);
    if (!offered || offered.tableTypeId !== type.tableTypeId) throw new Refusal(400, 'No buy-in was asked of you');
    const most = Math.min(toHundredths(type.potLimit), this.walletOf(player));
    if (amount < toHundredths(type.minJoinAmount) || amount > most) {
      throw new Refusal(400, 'That amount cannot be bought');
    }
    this.buyIn(player, amount);
    this.#offers.delete(player);
    const seats = this.#seatCount(type);
    const search =
      [...this.#searches].find((other) => other.type.tableTypeId === type.tableTypeId) ?? this.#begin(type);
    search.entries.push({ player, stack: amount });
    if (search.entries.length >= seats) this.#form(search);
    return search.timeout;
  }

  #seatCount(type) {
    if (type.gameType !== 'multiplayer') return SEATS.pvp;
    return Math.min(SEATS.multiplayer, Math.max(2, this.settings.players));
  }

  #begin(type) {
    const { settings } = this;
    const search = { type, entries: [], timeout: this.clock.iso(settings.searchSeconds), timers: [] };
    this.#searches.add(search);
    search.timers.push(this.clock.after(settings.searchSeconds, () => this.#expire(search)));
    if (type.tableTypeId !== NEVER_FILLS && settings.botsAfter <= settings.searchSeconds) {
      search.timers.push(this.clock.after(settings.botsAfter, () => this.#form(search)));
    }
    return search;
  }

  #end(search) {
    this.#searches.delete(search);
    for (const timer of search.timers) timer.cancel();
  }

  /** Nobody came: each buy-in goes back. */
  #expire(search) {
    this.#end(search);
    for (const { player, stack } of search.entries) this.ledger.credit(player, 'main', stack);
  }

  withdraw(player) {
    const search = this.searchOf(player);
    if (!search) return;
    const [entry] = search.entries.splice(
      search.entries.findIndex((other) => other.player === player),
      1,
    );
    this.ledger.credit(player, 'main', entry.stack);
    if (search.entries.length === 0) this.#end(search);
  }

  /**
   * Opens the table. Those who wait sit first, the first of them where the test or chance puts him. Everybody up to the
   * last waiting player's seat is at the table when it is announced, and those above it join one after another.
   */
  #form(search) {
    this.#end(search);
    const count = this.#seatCount(search.type);
    const numbers = Array.from({ length: count }, (_, index) => index + 1);
    const first = this.settings.seat && this.settings.seat <= count ? this.settings.seat : this.chance.pick(numbers);
    const free = numbers.filter((number) => number !== first);
    const seatOf = (entry, index) => (index === 0 ? first : free.splice(this.chance.integer(0, free.length - 1), 1)[0]);
    const humans = search.entries.map((entry, index) => ({ ...entry, number: seatOf(entry, index) }));
    const bots = free.map((number) => ({ player: this.newBot(), stack: this.#botStack(search.type), number }));
    const lastHuman = Math.max(...humans.map(({ number }) => number));
    const seats = [...humans, ...bots]
      .sort((a, b) => a.number - b.number)
      .map(({ player, stack, number }) => newSeat(player, number, stack, number <= lastHuman));
    const table = new Table(this, {
      id: this.chance.id(TABLE_ID_LENGTH).toUpperCase(),
      type: search.type,
      seats,
      timeout: search.timeout,
    });
    this.#tables.add(table);
    table.tellEach('joinTableRes', (player) => wire.tableRecord(table, player));
    this.socket.broadcast('userCount', { ...search.type, userCount: String(Number(search.type.userCount) + count) });
    table.seatLatecomers();
  }

  #botStack(type) {
    const least = toHundredths(type.minJoinAmount);
    return least * this.#bots.integer(1, 4);
  }

  /** A player's stack goes back to his wallet: what he bought in to his main balance, and any gain to his winnings. */
  settle(table, seat) {
    if (seat.player.isBot || seat.isSettled) return;
    seat.isSettled = true;
    const back = Math.min(seat.stack, seat.boughtIn);
    const gain = Math.max(0, seat.stack - seat.boughtIn);
    this.ledger.credit(seat.player, 'main', back);
    const row = {
      tableId: table.id,
      startAmount: toDecimalText(seat.boughtIn),
      endAmount: toDecimalText(seat.stack),
      tableType: table.type,
    };
    this.ledger.settleGame(seat.player, 'Tresko', { won: gain > 0, prize: gain, row });
  }

  /** The rounds of the tables at which the player sat, newest first. */
  roundsOf(player, tableId) {
    const table = [...this.#tables].find((candidate) => candidate.id === tableId);
    const sat = table?.seats.some((seat) => seat.player === player);
    if (!sat) throw new Refusal(404, 'You did not play at that table');
    return table.rounds;
  }

  // Bots.

  #later(table, seat, action) {
    const turn = table.turnNumber;
    this.clock.after(this.settings.pace, () => {
      if (table.currentTurn === seat.id && table.turnNumber === turn && !seat.hasLeft) action();
    });
  }

  /** A bot plays the moves a test has laid out, and then its hand: boldly when it is good. */
  botTurn(table, seat) {
    this.#later(table, seat, () => {
      const planned = this.settings.botMoves.shift();
      if (planned) return this.#play(table, seat, planned);
      if (!seat.seen && this.#bots.next() < 0.4) table.see(seat);
      const strength = bestHand([...seat.cards, table.hidden ? null : table.commonCard]).category;
      const rules = table.offerTo(seat);
      const roll = this.#bots.next();
      if (rules.canShowdown && strength <= 4 && roll < 0.6) return table.showdown(seat);
      if (rules.canSideshow && roll < 0.2) return table.sideshowAsk(seat);
      if (seat.seen && strength === 5 && roll < 0.3) return table.pack(seat);
      if (rules.canRaise && strength <= 3 && roll < 0.4) return table.raise(seat, rules.minRaise);
      if (rules.canChaal) return table.payChaal(seat);
      if (canGoAllIn(rules, seat) && strength <= 4) return table.allIn(seat);
      return table.pack(seat);
    });
  }

  #play(table, seat, move) {
    const rules = table.offerTo(seat);
    const moves = {
      pack: () => table.pack(seat),
      chaal: () => table.payChaal(seat),
      raise: () => table.raise(seat, rules.minRaise),
      allin: () => table.allIn(seat),
      sideshow: () => table.sideshowAsk(seat),
      showdown: () => table.showdown(seat),
      see: () => {
        table.see(seat);
        this.botTurn(table, seat);
      },
    };
    if (!moves[move]) throw new Error(`a bot cannot '${move}'`);
    moves[move]();
  }

  botAnswer(table, seat) {
    const show = table.sideshow;
    this.clock.after(this.settings.pace, () => {
      if (table.sideshow !== show || show.accepted !== null || seat.hasLeft) return;
      const planned = ['accept', 'reject'].includes(this.settings.botMoves[0]) && this.settings.botMoves.shift();
      const strength = bestHand([...seat.cards, table.hidden ? null : table.commonCard]).category;
      const accepted = planned ? planned === 'accept' : strength <= 4 || this.#bots.next() < 0.5;
      table.sideshowAnswer(seat, accepted);
    });
  }

  botRebuy(table, seat) {
    this.clock.after(this.settings.pace, () => {
      if (seat.rebuying && !seat.hasLeft) table.rebuy(seat, toHundredths(table.type.minJoinAmount));
    });
  }

  /** What the bar may offer the player now, for tests. */
  static buttonsOf(table, seat) {
    if (table.currentTurn !== seat.id || table.status !== 'playing') return [];
    return barButtons(table.offerTo(seat));
  }
}

function newSeat(player, number, stack, isAnnounced) {
  return {
    id: `PL${number}`,
    number,
    player,
    stack,
    boughtIn: stack,
    isAnnounced,
    active: false,
    seen: false,
    chaalAfterSeen: false,
    allin: false,
    packed: false,
    rebuying: false,
    hasLeft: false,
    sidepot: 0,
    lastBet: 0,
    contributed: 0,
    cards: [],
  };
}
