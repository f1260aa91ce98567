import { Malformed, Refusal } from '../../frame/errors.js';
import { DECK, SEATS, deal, leaders, legalCards, next, roundScore, trickWinner } from './rules.js';
import { chooseBid, chooseCard } from './strategy.js';
import * as wire from './wire.js';

/** A bid or card that the server makes for a player whose time ran out. */
const BID_ON_TIMEOUT = 1;

/**
 * One game of `totalRounds` rounds at one table: seats, bids, tricks, scores and the deadlines of each phase. What a
 * game costs and pays is its host's affair; the host hears `onMatchingTimeout(table)`, `onLeft(table, seat)` and
 * `onFinished(table)`.
 */
export class Table {
  /** "waiting", "roundStarted", "dealCards", "handBid", "playing", "roundEnded", "gameEnd" or "discarded". */
  status = 'waiting';
  /** Seats in the order of their numbers. */
  seats = [];
  roundNo = 0;
  handNo = 0;
  dealer = '';
  /** `{ seat, timeout }` of the bid or card awaited; the seat is empty between turns. */
  turn = { seat: undefined, timeout: '' };
  /** The plays of the trick under way, `{ seat, card }` in order. */
  trick = [];
  /** The deadline of the phase under way, as the wire shows it. */
  timeout = '';
  winners = [];
  startedAt = '';
  #hall;
  #host;
  #phaseTimer;
  #deadline;
  #serverPlay;

  constructor(hall, host, { id, tableType, fee, prize }) {
    this.#hall = hall;
    this.#host = host;
    Object.assign(this, { id, tableType, fee, prize, totalRounds: hall.settings.rounds ?? tableType.totalRounds });
    this.timeout = hall.clock.iso(this.#seconds('matching'));
    this.#phaseTimer = hall.clock.after(this.#seconds('matching'), () => host.onMatchingTimeout(this));
  }

  get isOpen() {
    return this.status !== 'gameEnd' && this.status !== 'discarded';
  }

  get serverTime() {
    return this.#hall.clock.iso();
  }

  get isFull() {
    return this.seats.length === SEATS.length;
  }

  /** The seats of those who have not left. */
  get present() {
    return this.seats.filter((seat) => !seat.hasLeft);
  }

  seat(id) {
    return this.seats.find((seat) => seat.id === id);
  }

  seatOf(player) {
    return this.seats.find((seat) => seat.player === player);
  }

  /** Seats a player at `wanted` if it is free, else at the first free seat, and tells the others. */
  sit(player, wanted) {
    const taken = new Set(this.seats.map(({ id }) => id));
    const id = wanted && !taken.has(wanted) ? wanted : SEATS.find((candidate) => !taken.has(candidate));
    const seat = { id, player, hand: [], bid: 0, tricks: 0, scores: [], total: 0, card: '', hasLeft: false };
    this.seats = [...this.seats, seat].sort((a, b) => SEATS.indexOf(a.id) - SEATS.indexOf(b.id));
    this.#tell('playerJoined', (receiver) => receiver !== seat && { tableId: this.id, player: wire.player(seat) });
    return seat;
  }

  startIfFull() {
    if (this.status !== 'waiting' || !this.isFull) return;
    this.startedAt = this.#hall.clock.iso();
    this.#startRound(1);
  }

  /** A bid of the player whose turn it is. */
  bid(seat, hand) {
    this.#checkTurn(seat, 'handBid');
    seat.bid = hand;
    this.#tell('handBidRes', { tableId: this.id, gameStatus: this.status, playerId: seat.id, hand });
    const bidder = next(seat.id);
    if (this.seat(bidder).bid === 0) this.#bidTurn(this.seat(bidder));
    else this.#playTurn(this.seat(next(this.dealer)));
  }

  /** A card of the player whose turn it is, which must be one that may be played. */
  throw(seat, card) {
    this.#checkTurn(seat, 'playing');
    if (!legalCards(seat.hand, this.trick).includes(card)) {
      throw new Malformed(`${seat.id} may not play ${card}; the cards are ${legalCards(seat.hand, this.trick)}`);
    }
    seat.hand = seat.hand.filter((held) => held !== card);
    seat.card = card;
    this.trick.push({ seat, card });
    this.#endTurn();
    this.#tell('throwCardRes', (receiver) => ({ ...wire.thrown(this, seat, card), myPlayerId: receiver.id }));
    if (this.trick.length === SEATS.length) this.#endTrick();
    else this.#playTurn(this.seat(next(seat.id)));
  }

  /** Before the game a seat is given up; during it, the server plays it from now on. */
  leave(seat) {
    const news = { accepted: true, tableId: this.id, playerId: seat.id };
    this.#tell('leftTableRes', (receiver) => receiver === seat && news);
    this.#tell('playerLeftTable', (receiver) => receiver !== seat && news);
    if (this.status === 'waiting') this.seats = this.seats.filter((other) => other !== seat);
    else seat.hasLeft = true;
    this.#host.onLeft(this, seat);

    if (this.status === 'waiting') return;
    if (!this.present.some(({ player }) => !player.isBot)) this.#close('gameEnd');
    else if (this.turn.seat === seat) this.#wakeServerPlay();
  }

  discard() {
    this.#close('discarded');
  }

  /** What the player at `seat` needs to carry on after a reconnection. */
  resumption(seat) {
    const playable = this.status === 'playing' && this.turn.seat === seat ? legalCards(seat.hand, this.trick) : [];
    return { table: wire.table(this, seat), cards: seat.hand, playablecards: playable, winners: [], amount: '0' };
  }

  /** Wakes the server's play for the seat whose turn it is, after the settings have changed. */
  wake() {
    if (this.turn.seat) this.#wakeServerPlay();
  }

  #seconds(phase) {
    return this.#hall.settings.timings[phase];
  }

  #tell(event, payload) {
    this.#hall.tell(this, event, payload);
  }

  /** Runs `action` when the phase's time is up. */
  #phase(phase, action) {
    this.#phaseTimer?.cancel();
    this.timeout = this.#hall.clock.iso(this.#seconds(phase));
    this.#phaseTimer = this.#hall.clock.after(this.#seconds(phase), action);
  }

  #startRound(roundNo) {
    this.roundNo = roundNo;
    this.handNo = 0;
    this.dealer = roundNo === 1 ? (this.#hall.settings.dealer ?? this.#hall.pickDealer()) : next(this.dealer);
    this.status = 'roundStarted';
    for (const seat of this.seats) Object.assign(seat, { hand: [], bid: 0, tricks: 0, card: '' });
    this.#phase('roundStart', () => this.#deal());
    this.#tell('roundStarted', (receiver) => wire.table(this, receiver));
  }

  #deal() {
    const hands = deal(this.#hall.nextDeck(DECK), this.dealer);
    for (const seat of this.seats) seat.hand = hands[seat.id];
    this.status = 'dealCards';
    this.#phase('deal', () => this.#bidTurn(this.seat(next(this.dealer))));
    this.#tell('dealCards', (receiver) => wire.dealt(this, receiver));
  }

  #bidTurn(seat) {
    this.status = 'handBid';
    this.#startTurn(seat, () => this.bid(seat, BID_ON_TIMEOUT));
    this.#tell('handBidTurn', { tableId: this.id, gameStatus: this.status, playerId: seat.id, timeout: this.timeout });
  }

  #playTurn(seat) {
    this.status = 'playing';
    if (this.trick.length === 0) this.handNo++;
    this.#startTurn(seat, () => this.throw(seat, legalCards(seat.hand, this.trick)[0]));
    this.#tell('playerTurnRes', (receiver) => wire.turn(this, receiver));
  }

  #startTurn(seat, onTimeout) {
    this.turn = { seat, timeout: this.#hall.clock.iso(this.#seconds('turn')) };
    this.timeout = this.turn.timeout;
    this.#deadline?.cancel();
    this.#deadline = this.#hall.clock.after(this.#seconds('turn'), onTimeout);
    this.#wakeServerPlay();
  }

  #endTurn() {
    this.#deadline?.cancel();
    this.#serverPlay?.cancel();
    this.turn = { seat: undefined, timeout: '' };
  }

  /** Bots, and the seats of those who left, play after the bots' pace. */
  #wakeServerPlay() {
    this.#serverPlay?.cancel();
    const { seat } = this.turn;
    if (!seat.player.isBot && !seat.hasLeft) return;
    this.#serverPlay = this.#hall.clock.after(this.#hall.settings.pace, () => {
      if (this.status === 'handBid') this.bid(seat, chooseBid(seat.hand));
      else this.throw(seat, chooseCard(seat.hand, this.trick, seat));
    });
  }

  #checkTurn(seat, status) {
    if (this.status !== status || this.turn.seat !== seat) {
      throw new Refusal(400, 'It is not your turn to do that', { tableId: this.id });
    }
  }

  #endTrick() {
    const { seat: winner } = trickWinner(this.trick);
    winner.tricks++;
    this.trick = [];
    for (const seat of this.seats) seat.card = '';
    const isLast = winner.hand.length === 0;
    this.#phase('collect', () => (isLast ? this.#endRound() : this.#playTurn(winner)));
    this.#tell('handEnded', wire.trickEnd(this, winner));
  }

  #endRound() {
    for (const seat of this.seats) {
      seat.scores.push(roundScore(seat.bid, seat.tricks));
      seat.total += seat.scores.at(-1);
    }
    this.status = 'roundEnded';
    this.#tell('roundEnded', {
      tableId: this.id,
      gameStatus: this.status,
      roundNo: this.roundNo,
      winners: [],
      amount: '0',
    });
    const isLast = this.roundNo === this.totalRounds;
    if (!isLast) this.#phase('betweenRounds', () => this.#startRound(this.roundNo + 1));
    this.#tell('scoreboardRes', (receiver) => wire.scoreboard(this, receiver));
    if (isLast) this.#finish();
  }

  #finish() {
    const totals = Object.fromEntries(this.present.map((seat) => [seat.id, seat.total]));
    this.winners = leaders(totals).map((id) => this.seat(id));
    this.#close('gameEnd');
    this.#host.onFinished(this);
  }

  #close(status) {
    this.status = status;
    this.#endTurn();
    this.#phaseTimer?.cancel();
  }
}
