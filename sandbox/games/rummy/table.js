import { Malformed, Refusal } from '../../frame/errors.js';
import { toHundredths } from '../../frame/ledger.js';
import { isHuman } from '../common/bots.js';
import { JOKER, JOKER_SUIT, SUITS, parseCard } from './cards.js';
import { COMMISSION } from './catalogue.js';
import { MOST_POINTS, score } from './rules.js';
import * as wire from './wire.js';

export const SEAT_IDS = ['PL1', 'PL2', 'PL3', 'PL4', 'PL5', 'PL6'];
const HAND_SIZE = 13;
/** Ends each turn's time for the draw; the client counts it apart. */
export const BONUS_SECONDS = 30;
const DROP_POINTS = { beforeDrawing: 20, afterDrawing: 40 };
const MISSED_TURNS_ALLOWED = 2;
const PLAYING = ['dealCards', 'drawCard', 'discardCard', 'declareCards'];

const flat = (groups) => groups.flat();

/** The dealt hand as the client first shows it: a group for each suit, and one for the jokers. */
export function bySuit(cards) {
  return [...SUITS, JOKER_SUIT]
    .map((suit) => cards.filter((text) => parseCard(text).suit === suit))
    .filter((group) => group.length > 0)
    .map((group) => group.sort((a, b) => parseCard(a).value - parseCard(b).value));
}

class Seat {
  status = 'waiting';
  groups = [];
  hasDrawn = false;
  missedTurns = 0;
  declare = false;
  /** Points and money of the round, once settled; the amount is what was won or lost, unsigned. */
  score;
  amount;
  /** Took part in the round that runs or was last settled. */
  inRound = false;
  hasLeft = false;

  constructor(id, player) {
    this.id = id;
    this.player = player;
  }

  get cards() {
    return flat(this.groups);
  }

  get dropPoints() {
    return this.hasDrawn ? DROP_POINTS.afterDrawing : DROP_POINTS.beforeDrawing;
  }

  begin() {
    Object.assign(this, { status: 'active', groups: [], hasDrawn: false, missedTurns: 0, declare: false });
    Object.assign(this, { score: undefined, amount: undefined, inRound: true });
  }
}

/** One table of points Rummy: its seats, and a round after another until fewer than two are left. */
export class Table {
  seats = [];
  status = 'waiting';
  roundId = '';
  round = 0;
  /** The cut card whose value is wild, set aside. */
  wild = undefined;
  /** Bottom first. */
  open = [];
  /** Top first. */
  closed = [];
  declareCard = '';
  dealer = undefined;
  winner = undefined;
  commission = undefined;
  /** `{ seat, part }` while a turn runs: part "draw" or "discard". */
  turn = undefined;
  isClosed = false;
  #host;
  #phase;
  #roundStartedAt;

  constructor(host, { id, tableType }) {
    this.#host = host;
    this.clock = host.clock;
    this.id = id;
    this.tableType = tableType;
    this.pointValue = toHundredths(tableType.pointValue);
    this.entryFee = this.pointValue * MOST_POINTS;
    this.timeout = this.clock.iso(host.durations.matching);
    this.#after(host.durations.matching, () => this.#matchingRanOut());
  }

  get wildValue() {
    return parseCard(this.wild)?.value;
  }

  get present() {
    return this.seats.filter((seat) => !seat.hasLeft);
  }

  get active() {
    return this.seats.filter((seat) => seat.status === 'active');
  }

  get roundSeats() {
    return this.seats.filter((seat) => seat.inRound);
  }

  get isPlaying() {
    return PLAYING.includes(this.status);
  }

  get wanted() {
    return Math.min(this.tableType.maxPlayer, Math.max(2, this.#host.settings.players ?? this.tableType.maxPlayer));
  }

  get hasRoom() {
    return this.status === 'waiting' && this.present.length < this.wanted;
  }

  seatOf(player) {
    return this.present.find((seat) => seat.player === player);
  }

  seat(id) {
    return this.present.find((seat) => seat.id === id);
  }

  /** Seats a newcomer at `preferred` when it is free, and starts the round once the table is full. */
  sit(player, preferred) {
    const taken = this.seats.map(({ id }) => id);
    const free = SEAT_IDS.slice(0, this.tableType.maxPlayer).filter((id) => !taken.includes(id));
    const seat = new Seat(free.includes(preferred) ? preferred : free[0], player);
    this.seats.push(seat);
    this.seats.sort((a, b) => SEAT_IDS.indexOf(a.id) - SEAT_IDS.indexOf(b.id));
    return seat;
  }

  announce(seat) {
    const others = this.present.filter((other) => other !== seat);
    this.#tell(others, 'playerJoined', (receiver) => ({
      tableId: this.id,
      player: wire.playerRecord(this, seat, receiver),
    }));
    if (this.present.length >= this.wanted) this.#startRound();
  }

  leaveWaiting(seat) {
    this.seats.splice(this.seats.indexOf(seat), 1);
    this.#tell(this.present, 'playerLeftTable', (receiver) => wire.leaving(this, seat, receiver));
    if (!this.present.some(({ player }) => isHuman(player))) this.close();
  }

  // The moves of a round.

  draw(seat, drawFrom) {
    this.#checkTurn(seat, 'draw');
    if (drawFrom === 'OpenCardCell' && this.open.length === 0) throw this.#refusal('The open pile is empty');
    const card = drawFrom === 'OpenCardCell' ? this.open.pop() : this.closed.shift();
    if (seat.groups.length === 0) seat.groups.push([]);
    seat.groups.at(-1).push(card);
    Object.assign(seat, { hasDrawn: true, missedTurns: 0 });
    this.turn.part = 'discard';
    this.status = 'discardCard';
    this.#tell(this.present, 'drawRes', (receiver) => ({
      tableId: this.id,
      playerId: seat.id,
      myPlayerId: receiver.id,
      gameStatus: this.status,
      card: receiver === seat || drawFrom === 'OpenCardCell' ? card : this.#hiddenCard(),
      drawFrom,
    }));
  }

  discard(seat, card) {
    this.#checkTurn(seat, 'discard');
    this.#takeOut(seat, card);
    this.open.push(card);
    this.#tell(this.present, 'discardRes', (receiver) => ({
      tableId: this.id,
      playerId: seat.id,
      myPlayerId: receiver.id,
      card,
    }));
    this.#nextTurn();
  }

  regroup(seat, groups) {
    this.#checkHand(seat, flat(groups), 'cardsGroups');
    seat.groups = groups.filter((group) => group.length > 0);
  }

  drop(seat) {
    if (!this.isPlaying || seat.status !== 'active') throw this.#refusal('You are not playing this round');
    if (this.status === 'declareCards') throw this.#refusal('A declaration is being made');
    if (this.turn?.seat !== seat) throw this.#refusal('Not your turn');
    this.#drop(seat, 'drop');
  }

  declare(seat, card, groups) {
    this.#checkTurn(seat, 'discard');
    this.#checkHand(seat, [card, ...flat(groups)], 'card and cardsGroups');
    seat.groups = groups.filter((group) => group.length > 0);
    const isValid = score(seat.groups, this.wildValue).isWinning;
    const answer = (receiver) => ({
      tableId: this.id,
      playerId: seat.id,
      myPlayerId: receiver.id,
      gameStatus: this.status,
      valid: isValid,
      card,
      timeout: this.timeout,
    });
    if (!isValid) {
      // The card goes back to the hand it was declared from, so that the round's record shows all of it.
      if (seat.groups.length === 0) seat.groups.push([]);
      seat.groups.at(-1).push(card);
      Object.assign(seat, { status: 'drop', score: MOST_POINTS });
      this.#tell(this.present, 'declareRes', answer);
      this.#nextTurn();
      return;
    }
    Object.assign(this, { status: 'declareCards', winner: seat, declareCard: card, turn: undefined });
    Object.assign(seat, { declare: true, score: 0 });
    this.timeout = this.clock.iso(this.#host.durations.declare);
    this.#after(this.#host.durations.declare, () => this.#settle());
    this.#tell(this.present, 'declareRes', answer);
    for (const other of this.active) if (!isHuman(other.player)) this.#host.bots.finish(this, other);
  }

  /** A late or repeated one is ignored, and so is the declarer's own. */
  finish(seat, groups) {
    if (this.status !== 'declareCards' || seat.status !== 'active' || seat.declare) return;
    this.#checkHand(seat, flat(groups), 'cardsGroups');
    seat.groups = groups.filter((group) => group.length > 0);
    Object.assign(seat, { declare: true, score: score(seat.groups, this.wildValue).points });
    this.#tell([this.winner, seat], 'finishRes', (receiver) => wire.result(this, receiver));
    if (this.active.every((other) => other.declare)) this.#settle();
  }

  leave(seat) {
    const wasPlaying = this.isPlaying && seat.status === 'active';
    if (wasPlaying) Object.assign(seat, { status: 'leave', score: seat.dropPoints });
    seat.hasLeft = true;
    this.#host.forget(seat.player);
    this.#tell([seat], 'leftTableRes', (receiver) => wire.leaving(this, seat, receiver));
    this.#tell(this.present, 'playerLeftTable', (receiver) => wire.leaving(this, seat, receiver));
    if (this.status === 'roundStarted' && this.present.length < 2) this.#closeWithLast();
    else if (wasPlaying) this.#afterLeaving(seat);
  }

  close() {
    this.isClosed = true;
    this.#phase?.cancel();
    for (const seat of this.present) this.#host.forget(seat.player);
    this.#host.closed(this);
  }

  /** The payload of "reconnectGame" for the seat. */
  resumption(seat) {
    const { turn } = this;
    return {
      gameStatus: this.status,
      table: { ...wire.tableFor(this, seat), isReconnected: true },
      closeDeckCard: turn?.seat === seat && turn.part === 'draw' ? this.closed[0] : '',
      declareCard: this.declareCard,
      tableType: this.tableType,
      matchingTime: { gameStatus: 'waiting', timeout: this.timeout, serverTime: this.clock.iso() },
    };
  }

  // The course of a round.

  #startRound() {
    const { durations } = this.#host;
    this.round++;
    this.roundId = `${this.id}-${this.round}`;
    Object.assign(this, { status: 'roundStarted', wild: undefined, open: [], closed: [], turn: undefined });
    Object.assign(this, { winner: undefined, commission: undefined, declareCard: '' });
    for (const seat of this.present) seat.begin();
    this.#roundStartedAt = this.clock.iso();
    this.timeout = this.clock.iso(durations.roundStart);
    this.#after(durations.roundStart, () => this.#deal());
    this.#tell(this.present, 'roundStarted', (receiver) => wire.tableFor(this, receiver));
  }

  #deal() {
    const shoe = this.#host.shuffledShoe();
    const cut = shoe.findIndex((text) => parseCard(text).value !== JOKER);
    this.wild = shoe.splice(cut, 1)[0];
    for (const seat of this.active) seat.groups = bySuit(shoe.splice(0, HAND_SIZE));
    this.open = [shoe.shift()];
    this.closed = shoe;
    this.dealer = this.#firstDealer();
    this.status = 'dealCards';
    const { deal, dealShown } = this.#host.durations;
    this.timeout = this.clock.iso(dealShown ?? deal);
    this.#tell(this.present, 'dealCards', (receiver) => ({
      tableId: this.id,
      gameStatus: this.status,
      cardsGroups: wire.groupsOnWire(receiver.groups, this.wildValue),
      wildCard: this.wild,
      openDeckCards: [...this.open],
      timeout: this.timeout,
    }));
    this.#after(this.#host.durations.deal, () => this.#startTurn(this.#nextAfter(this.dealer)));
  }

  /** Moves round the table, a seat each round, unless a test names the first to play. */
  #firstDealer() {
    const { first } = this.#host.settings;
    const players = this.active;
    const firstSeat = players.find(({ id }) => id === first);
    if (firstSeat) return players[(players.indexOf(firstSeat) + players.length - 1) % players.length];
    return players[(this.round - 1) % players.length];
  }

  #nextAfter(seat) {
    const order = this.seats.filter((other) => other.status === 'active' || other === seat);
    return order.slice(order.indexOf(seat) + 1).find((other) => other.status === 'active') ?? this.active[0];
  }

  #startTurn(seat) {
    const { durations } = this.#host;
    if (this.closed.length === 0) this.#reshuffle();
    this.turn = { seat, part: 'draw' };
    this.status = 'drawCard';
    const seconds = durations.turn + BONUS_SECONDS;
    this.timeout = this.clock.iso(seconds);
    this.#after(seconds, () => this.#turnRanOut(seat));
    this.#tell(this.present, 'playerTurnRes', (receiver) => ({
      tableId: this.id,
      playerId: seat.id,
      gameStatus: this.status,
      openDeckCard: this.open.at(-1) ?? '',
      closeDeckCard: receiver === seat ? this.closed[0] : this.#hiddenCard(),
      dropPoints: receiver.dropPoints,
      myPlayerId: receiver.id,
      timeout: this.timeout,
      servertime: this.clock.iso(),
    }));
    if (!isHuman(seat.player)) this.#host.bots.play(this, seat);
  }

  #reshuffle() {
    const top = this.open.pop();
    this.closed = this.#host.shuffled(this.open);
    this.open = [top];
    this.#tell(this.present, 'reshuffleCloseDeck', () => ({ tableId: this.id, openDeckCard: top }));
  }

  #turnRanOut(seat) {
    if (this.turn?.part === 'draw' && ++seat.missedTurns <= MISSED_TURNS_ALLOWED) this.#nextTurn();
    else this.#drop(seat, 'drop');
  }

  #nextTurn() {
    const { seat } = this.turn;
    if (this.#roundIsDecided()) return;
    this.#startTurn(this.#nextAfter(seat));
  }

  #drop(seat, status) {
    Object.assign(seat, { status, score: seat.dropPoints });
    this.#tell(this.present, 'dropRes', (receiver) => ({
      tableId: this.id,
      playerId: seat.id,
      myPlayerId: receiver.id,
    }));
    if (this.turn?.seat === seat) this.#nextTurn();
    else this.#roundIsDecided();
  }

  #afterLeaving(seat) {
    if (this.turn?.seat === seat) this.#nextTurn();
    else if (this.status === 'declareCards' && this.active.every((other) => other.declare)) this.#settle();
    else this.#roundIsDecided();
  }

  /**
   * Settles the round when one player is left in it, or when only bots are: they would play on for ever, so the one
   * with the fewest points wins.
   */
  #roundIsDecided() {
    const players = this.active;
    if (players.length > 1 && players.some(({ player }) => isHuman(player))) return false;
    if (this.status === 'declareCards') return this.#settle() ?? true;
    const points = (seat) => score(seat.groups, this.wildValue).points;
    this.winner = [...players].sort((a, b) => points(a) - points(b))[0];
    this.#settle();
    return true;
  }

  #settle() {
    const { durations, ledger } = this.#host;
    this.#phase?.cancel();
    this.turn = undefined;
    this.status = 'roundEnded';
    const losers = this.roundSeats.filter((seat) => seat !== this.winner);
    for (const seat of losers) {
      seat.score = Math.min(MOST_POINTS, seat.score ?? score(seat.groups, this.wildValue).points);
      seat.amount = seat.score * this.pointValue;
    }
    const pot = losers.reduce((sum, seat) => sum + seat.amount, 0);
    this.commission = Math.round(pot * COMMISSION);
    if (this.winner) Object.assign(this.winner, { score: 0, amount: pot - this.commission });
    for (const seat of this.roundSeats.filter(({ player }) => isHuman(player))) {
      const before = ledger.wallet(seat.player);
      const won = seat === this.winner;
      if (!won) ledger.payFee(seat.player, Math.min(seat.amount, this.#host.spendable(seat.player)));
      ledger.settleGame(seat.player, 'Rummy', { won, prize: won ? seat.amount : 0 });
      const startAmount = (Number(before.main) + Number(before.win)).toFixed(2);
      const endAmount = (this.#host.spendable(seat.player) / 100).toFixed(2);
      ledger.record(seat.player, 'rummy', { tableId: this.id, startAmount, endAmount, tableType: this.tableType });
    }
    this.#host.keepRound(this, wire.historyRound(this, this.#roundStartedAt));
    this.timeout = this.clock.iso(durations.result);
    this.#after(durations.result, () => this.#nextRound());
    this.#tell(this.present, 'roundEnded', (receiver) => wire.result(this, receiver));
  }

  #nextRound() {
    this.seats = this.present;
    for (const seat of this.seats) seat.inRound = false;
    if (this.#host.underMaintenance) return this.close();
    for (const seat of this.seats.filter(({ player }) => isHuman(player))) {
      if (this.#host.spendable(seat.player) < this.entryFee) this.leave(seat);
    }
    if (this.present.length < 2) return this.#closeWithLast();
    this.#startRound();
  }

  /** A table left with one player ends, and tells that player so. */
  #closeWithLast() {
    for (const seat of this.present) {
      seat.hasLeft = true;
      this.#tell([seat], 'leftTableRes', (receiver) => wire.leaving(this, seat, receiver));
    }
    this.close();
  }

  #matchingRanOut() {
    if (this.status !== 'waiting') return;
    this.#tell(this.present, 'matchingTimeout', () => ({ tableId: this.id }));
    this.close();
  }

  // Helpers.

  #checkTurn(seat, part) {
    if (this.turn?.seat !== seat || seat.status !== 'active') throw this.#refusal('Not your turn');
    if (this.turn.part !== part) throw this.#refusal(part === 'draw' ? 'You have drawn already' : 'Draw a card first');
  }

  /** What a client says it holds is always what it was dealt and drew; anything else is its fault. */
  #checkHand(seat, cards, what) {
    const held = seat.cards;
    const isSame = held.length === cards.length && [...held].sort().join(';') === [...cards].sort().join(';');
    if (!isSame)
      throw new Malformed(`request/${what} must hold the hand ${JSON.stringify(held)}, not ${JSON.stringify(cards)}`);
  }

  #takeOut(seat, card) {
    const group = seat.groups.find((cards) => cards.includes(card));
    if (!group) throw new Malformed(`request/card ${card} is not in the hand`);
    group.splice(group.indexOf(card), 1);
    seat.groups = seat.groups.filter((cards) => cards.length > 0);
  }

  /** What the others are told of a card drawn from the closed deck: none of the wild value, from no real deck. */
  #hiddenCard() {
    return `0,S,${this.wildValue === 2 ? 3 : 2}`;
  }

  #refusal(message) {
    return new Refusal(400, message, { tableId: this.id });
  }

  #after(seconds, action) {
    this.#phase?.cancel();
    this.#phase = this.clock.after(seconds, action);
  }

  /** Sends to those of `seats` who are players, each their own payload. */
  #tell(seats, event, payloadFor) {
    for (const seat of seats) if (isHuman(seat.player)) this.#host.socket.emit(seat.player, event, payloadFor(seat));
  }
}
