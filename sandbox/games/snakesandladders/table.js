import { Malformed, Refusal } from '../../frame/errors.js';
import { Lives, Position, afterRoll } from './rules.js';

/** The client cuts animations short at each "next", so the next one waits for what it shows. */
export const Pace = { afterRoll: 0.75, step: 0.15, ladder: 0.5, snake: 1, afterKill: 0.75 };

/**
 * One timed match. `seats` are `{ id, player }` in the order of their ids. The host hears `onLeft(table, seat)` and
 * `onFinished(table)`, and `tell(table, event, payload)` sends to the players who are still seated.
 */
export class Table {
  /** "starting" until the first turn, then "playing", then "finished". */
  status = 'starting';
  /** `{ seat, action, dice, moves }`; the action is "rollDice", "movePawn", or empty while an answer is shown. */
  turn = { seat: undefined, action: '', dice: [], moves: [] };
  /** The latest "next". */
  lastNext;
  winners = [];
  #host;
  #clock;
  #settings;
  #dice;
  #deadline;
  #botTimer;
  #paceTimer;
  #timers = [];

  constructor({ clock, settings, dice }, host, { id, tableType, seats, fee, prize }) {
    Object.assign(this, { id, tableType, fee, prize });
    this.#host = host;
    this.#clock = clock;
    this.#settings = settings;
    this.#dice = dice;
    this.seats = seats.map(({ id: seatId, player }) => ({ id: seatId, player, lives: Lives, hasLeft: false, die: 0 }));
    this.position = new Position(this.seats.map(({ id: seatId }) => seatId));
    this.startedAt = clock.iso();
    this.startsAt = clock.iso(settings.startSeconds);
    this.endsAt = clock.iso(settings.startSeconds + settings.gameSeconds);
    this.#timers.push(clock.after(settings.startSeconds, () => this.#begin()));
    this.#timers.push(clock.after(settings.startSeconds + settings.gameSeconds, () => this.finish()));
  }

  get isOpen() {
    return this.status !== 'finished';
  }

  get present() {
    return this.seats.filter((seat) => !seat.hasLeft);
  }

  seat(id) {
    return this.seats.find((seat) => seat.id === id);
  }

  seatOf(player) {
    return this.seats.find((seat) => seat.player === player);
  }

  /** A player who left keeps the score they had. */
  scoreOf(seat) {
    return seat.hasLeft ? seat.finalScore : this.position.score(seat.id);
  }

  /** Entry n − 1 is the score of PL<n>, as text. */
  get scores() {
    return this.seats.map((seat) => String(this.scoreOf(seat)));
  }

  roll(seat) {
    this.#checkTurn(seat, 'rollDice');
    const die = this.#dice(seat.player);
    this.turn.dice.push(die);
    seat.die = die;
    this.#quiet();
    this.#tell('rollDiceRes', { tableId: this.id, playerId: seat.id, dice: die });
    this.#afterPause(Pace.afterRoll, () => {
      const outcome = afterRoll(this.turn.dice);
      if (outcome === 'rollAgain') return this.#ask('rollDice');
      const moves = outcome === 'move' ? this.position.movable(seat.id, this.turn.dice) : [];
      if (moves.length === 0) return this.#passTurn();
      this.turn.moves = moves;
      this.#ask('movePawn');
    });
  }

  move(seat, pawnId) {
    this.#checkTurn(seat, 'movePawn');
    if (!this.turn.moves.includes(pawnId))
      throw new Malformed(`${pawnId} may not move; the pawns are ${this.turn.moves}`);
    const { dice } = this.turn;
    const { position, steps, via, victim } = this.position.move(pawnId, dice);
    this.#quiet();
    const score = String(this.position.score(seat.id));
    const dieSum = dice.reduce((sum, die) => sum + die, 0);
    this.#tell('movePawnRes', { tableId: this.id, playerId: seat.id, pawnId, position, dice: dieSum, score });

    const shown = steps * Pace.step + (via === 'L' ? Pace.ladder : 0) + (via === 'S' ? Pace.snake : 0);
    this.#afterPause(shown, () => {
      const then = () => (this.position.hasAllHome(seat.id) ? this.finish() : this.#passTurn());
      if (!victim) return then();
      this.#next({
        playerId: seat.id,
        action: 'pawnKill',
        killPawnId: victim,
        turnTimeout: this.#clock.iso(Pace.afterKill),
      });
      this.#afterPause(Pace.afterKill, then);
    });
  }

  /** A skipped or missed turn costs a life, and the last costs the seat. */
  skip(seat) {
    if (this.status !== 'playing' || this.turn.seat !== seat) {
      throw new Refusal(400, 'It is not your turn', { tableId: this.id });
    }
    seat.lives--;
    this.#quiet();
    this.#tell('turnSkipped', { playerId: seat.id, lives: seat.lives });
    if (seat.lives > 0) this.#passTurn();
    else this.leave(seat);
  }

  /** The leaver hears it too. */
  leave(seat) {
    if (seat.hasLeft || !this.isOpen) throw new Refusal(400, 'You have left that table', { tableId: this.id });
    this.#tell('playerLeft', { tableId: this.id, playerId: seat.id });
    seat.hasLeft = true;
    seat.finalScore = this.position.score(seat.id);
    this.position.remove(seat.id);
    this.#host.onLeft(this, seat);
    if (this.present.length <= 1) this.finish();
    else if (this.turn.seat === seat && this.status === 'playing') this.#passTurn();
  }

  /** The best score wins; equal best scores share the prize. */
  finish() {
    if (!this.isOpen) return;
    this.status = 'finished';
    for (const timer of [this.#deadline, this.#botTimer, this.#paceTimer, ...this.#timers]) timer?.cancel();
    const best = Math.max(...this.present.map(({ id }) => this.position.score(id)));
    this.winners = this.present.filter(({ id }) => this.position.score(id) === best);
    this.#host.onFinished(this);
  }

  /** Those still seated by score, best first, and then those who left, last to leave first. */
  get ranking() {
    const score = (seat) => this.scoreOf(seat);
    const stayed = this.present.sort((a, b) => score(b) - score(a));
    return [...stayed, ...this.seats.filter((seat) => seat.hasLeft).reverse()];
  }

  /** Has the bot whose turn it is act after the bots' pace. */
  wakeBot() {
    this.#botTimer?.cancel();
    const { seat, action, moves } = this.turn;
    if (this.status !== 'playing' || !seat?.player.isBot || !action) return;
    this.#botTimer = this.#clock.after(this.#settings.pace, () => {
      if (action === 'rollDice') return this.roll(seat);
      // The pawn that goes furthest, so that bots climb ladders and shun snakes.
      const gain = (pawn) => this.#after(pawn) - this.position.tiles.get(pawn);
      this.move(seat, [...moves].sort((a, b) => gain(b) - gain(a))[0]);
    });
  }

  #after(pawn) {
    const copy = new Position([]);
    copy.tiles = new Map(this.position.tiles);
    copy.move(pawn, this.turn.dice);
    return copy.tiles.get(pawn);
  }

  #begin() {
    this.status = 'playing';
    this.#startTurn(this.present[0]);
  }

  #startTurn(seat) {
    this.#paceTimer?.cancel();
    this.#quiet();
    this.turn = { seat, action: '', dice: [], moves: [] };
    this.#ask('rollDice');
  }

  #ask(action) {
    const seconds = this.#settings.turnSeconds;
    if (action === 'rollDice') this.turn.moves = [];
    this.turn.action = action;
    this.#deadline = this.#clock.after(seconds, () => this.skip(this.turn.seat));
    this.#next({
      playerId: this.turn.seat.id,
      action,
      turnTimeout: this.#clock.iso(seconds),
      canMovePawns: this.turn.moves,
    });
    this.wakeBot();
  }

  #next(fields) {
    this.lastNext = { tableId: this.id, canMovePawns: [], ...fields, scores: this.scores };
    this.#tell('next', this.lastNext);
  }

  #passTurn() {
    const later = this.seats.slice(this.seats.indexOf(this.turn.seat) + 1);
    this.#startTurn([...later, ...this.seats].find((seat) => !seat.hasLeft));
  }

  /** No request is taken while an answer is shown. */
  #quiet() {
    this.turn.action = '';
    for (const timer of [this.#deadline, this.#botTimer]) timer?.cancel();
  }

  #afterPause(seconds, action) {
    this.#paceTimer = this.#clock.after(seconds, () => {
      if (this.status === 'playing') action();
    });
  }

  #checkTurn(seat, action) {
    if (this.status !== 'playing' || this.turn.seat !== seat || this.turn.action !== action) {
      throw new Refusal(400, 'It is not your turn to do that', { tableId: this.id });
    }
  }

  #tell(event, payload) {
    this.#host.tell(this, event, payload);
  }
}
