import { Malformed, Refusal } from '../../frame/errors.js';
import { SEATS } from '../common/board.js';
import { afterRoll } from '../common/moves.js';
import { LIVES, LudoPosition, MODES } from './rules.js';
import { chooseMove } from './strategy.js';
import * as wire from './wire.js';

/** A kill and a way home take longer to show, so a bot waits this many times its pace after one. */
const PACES_AFTER_A_FEAT = 3;

/** One match: whose turn it is, the dice held, lives and timers. What a match costs and pays is its host's affair. */
export class Table {
  /** "waiting" for its players to be ready, "playing", "finished" or "discarded". */
  status = 'waiting';
  /** `{ seat, action, dice, moves, timeout }`; the action is "rollDice" or "movePawn", and empty before the start. */
  turn;
  winners = [];
  /** Where the pawns stood after each move. */
  boards = [];
  #hall;
  #host;
  #mode;
  /** The wait for the players, and then for each turn. */
  #deadline;
  #botTimer;
  #endTimer;

  /**
   * `players` maps seats to players. The host hears `onAbsence(table)` when not all are ready by `readyIn` seconds,
   * `onLeft(table, seat)` and `onFinished(table)`.
   */
  constructor(hall, host, { id, type, players, fee, prize, startsIn = 0, readyIn }) {
    const { clock, settings } = hall;
    this.#hall = hall;
    this.#host = host;
    this.#mode = MODES[type];
    Object.assign(this, { id, type, fee, prize });
    this.seats = SEATS.filter((seatId) => players[seatId]).map((seatId) => {
      const player = players[seatId];
      return { id: seatId, player, lives: LIVES, hasLeft: false, isReady: player.isBot && settings.botsReady };
    });
    this.position = new LudoPosition(this.#mode, Object.keys(players));

    const first = this.seat(settings.first) ?? this.seats[0];
    this.turn = { seat: first, action: '', dice: [], moves: [], timeout: clock.iso() };
    this.#deadline = clock.after(startsIn + readyIn, () => host.onAbsence(this));
    if (this.#mode.matchSeconds) {
      const seconds = startsIn + (settings.matchSeconds ?? this.#mode.matchSeconds);
      this.endAt = clock.iso(seconds);
      this.#endTimer = clock.after(seconds, () => this.finish(this.#leaders()));
    }
  }

  get isOpen() {
    return this.status === 'waiting' || this.status === 'playing';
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

  ready(seat) {
    seat.isReady = true;
    if (this.status === 'waiting' && this.present.every(({ isReady }) => isReady)) this.begin();
  }

  begin() {
    this.status = 'playing';
    this.startTurn(this.turn.seat);
  }

  startTurn(seat) {
    this.turn = { seat, dice: [] };
    this.#ask('rollDice');
  }

  roll(seat) {
    this.#checkTurn(seat, 'rollDice');
    const die = this.#hall.rollFor(seat.player);
    this.turn.dice.push(die);
    this.#tell('rollDiceRes', { dice: die, tableId: this.id, playerId: seat.id });

    const outcome = afterRoll(this.turn.dice);
    if (outcome === 'rollAgain') this.#ask('rollDice');
    else if (outcome === 'forfeit') this.#passTurn();
    else this.#askForMove();
  }

  move(seat, pawn, die) {
    this.#checkTurn(seat, 'movePawn');
    const { dice, moves } = this.turn;
    if (!moves.some((move) => move.pawn === pawn && move.dices.includes(die))) {
      throw new Malformed(`${pawn} may not move by ${die}; the moves are ${JSON.stringify(moves)}`);
    }
    dice.splice(dice.indexOf(die), 1);
    const { victim, earnsRoll } = this.position.move(pawn, die);
    this.boards.push(this.position.cells);
    this.#tell('movePawnRes', wire.moved(this, pawn, die, victim));

    if (this.position.hasWon(seat.id)) this.finish([seat]);
    else if (earnsRoll) this.#ask('rollDice', { paces: PACES_AFTER_A_FEAT });
    else this.#askForMove();
  }

  /** A turn that is skipped or runs out costs a life, and the last life costs the seat. */
  skip(seat) {
    this.#checkTurn(seat, this.turn.action);
    if (--seat.lives > 0) this.#passTurn();
    else this.leave(seat);
  }

  leave(seat) {
    this.#tell('playerLeftTable', { player: seat.id, tableId: this.id });
    seat.hasLeft = true;
    this.position.remove(seat.id);
    this.#host.onLeft(this, seat);

    const { present } = this;
    if (present.length === 1 || present.every(({ player }) => player.isBot)) this.finish(this.#leaders());
    else if (this.turn.seat !== seat) return;
    else if (this.status === 'playing') this.#passTurn();
    else this.turn.seat = present[0];
  }

  finish(winners) {
    this.#close('finished');
    this.winners = winners;
    this.#host.onFinished(this);
  }

  discard() {
    this.#close('discarded');
  }

  /** Has the bot whose turn it is act after `paces` times the bots' pace. */
  wakeBot(paces = 1) {
    this.#botTimer?.cancel();
    const { seat, action, moves } = this.turn;
    if (this.status !== 'playing' || !seat.player.isBot) return;
    this.#botTimer = this.#hall.clock.after(paces * this.#hall.settings.pace, () => {
      if (action === 'rollDice') return this.roll(seat);
      const { pawn, die } = chooseMove(this.position, moves);
      this.move(seat, pawn, die);
    });
  }

  #tell(event, payload) {
    this.#hall.tell(this, event, payload);
  }

  #checkTurn(seat, action) {
    if (this.status !== 'playing' || this.turn.seat !== seat || this.turn.action !== action) {
      throw new Refusal(400, 'It is not your turn to do that', { tableId: this.id });
    }
  }

  #ask(action, { moves = [], paces } = {}) {
    const { clock, settings } = this.#hall;
    const seconds = settings.turnSeconds ?? this.#mode.turnSeconds;
    Object.assign(this.turn, { action, moves, timeout: clock.iso(seconds) });
    this.#deadline.cancel();
    this.#deadline = clock.after(seconds, () => this.skip(this.turn.seat));
    this.#tell('next', wire.next(this));
    this.wakeBot(paces);
  }

  #askForMove() {
    const moves = this.position.moves(this.turn.seat.id, this.turn.dice);
    if (moves.length > 0) this.#ask('movePawn', { moves });
    else this.#passTurn();
  }

  #passTurn() {
    const later = this.seats.slice(this.seats.indexOf(this.turn.seat) + 1);
    this.startTurn([...later, ...this.seats].find((seat) => !seat.hasLeft));
  }

  #leaders() {
    const score = (seat) => this.position.score(seat.id);
    const best = Math.max(...this.present.map(score));
    return this.present.filter((seat) => score(seat) === best);
  }

  #close(status) {
    this.status = status;
    for (const timer of [this.#deadline, this.#botTimer, this.#endTimer]) timer?.cancel();
  }
}
