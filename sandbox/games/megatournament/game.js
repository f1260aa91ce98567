import { Malformed, Refusal } from '../../frame/errors.js';
import { BASE, HOME, cellAt, ownerOf, pawnsOf, stepAt } from '../common/board.js';
import { Position, afterRoll } from '../common/moves.js';

export const ME = 'PL1';
/** What the control action "megaSetup" changes; see the README. */
export const RULES = {
  totalMoves: 24,
  lives: 3,
  turnSeconds: 15,
  homeBonus: 50,
  killBonus: 25,
  pointsPerRemainingMove: 5,
};
/** Pawns of no one in particular, which stand still on open cells to be killed. */
const RIVALS = { 'PW3-1': '18', 'PW2-1': '31', 'PW4-1': '45' };
/** The client shows the last move before it shows the end. */
const FINISH_SECONDS = 3;

const startingSteps = () => [
  ...pawnsOf(ME).map((pawn) => [pawn, BASE]),
  ...Object.entries(RIVALS).map(([pawn, cell]) => [pawn, stepAt(ownerOf(pawn), cell)]),
];

/**
 * One entry: a player alone against a budget of moves. Each pawn moved costs a move, and so does a turn in which no
 * die can be used; a kill or a pawn that comes home earns its move back. A point a step, and bonuses on top.
 */
export class Game {
  /** "waiting" for the client to be ready, "playing", "ending" (the last move is being shown) or "finished". */
  status = 'waiting';
  /** `{ action, dice, moves, timeout }`; the action is "rollDice" or "movePawn". */
  turn = { action: '', dice: [], moves: [], timeout: '' };
  totalBonus = 0;
  /** The result that "gameFinished" carries, once there is one. */
  result;
  #host;
  #clock;
  #roll;
  #deadline;
  #finishing;

  /** The host hears `tell(game, event, payload)` and `onFinished(game)`, which returns the result. */
  constructor(host, { id, player, tournament, entryNo, receipt, rules, clock, roll }) {
    Object.assign(this, { id, player, tournament, entryNo, receipt, rules: { ...rules } });
    this.#host = host;
    this.#clock = clock;
    this.#roll = roll;
    this.lives = rules.lives;
    this.remainingMoves = rules.totalMoves;
    this.position = new Position(startingSteps(), BASE);
  }

  get isOpen() {
    return this.status === 'waiting' || this.status === 'playing';
  }

  /** Points without bonuses: a point for each step of the player's pawns. */
  get score() {
    return this.position.stepsOf(ME).reduce((sum, step) => sum + step, 0);
  }

  get total() {
    return this.score + this.totalBonus;
  }

  begin() {
    if (this.status !== 'waiting') return;
    this.status = 'playing';
    this.#newTurn();
  }

  roll() {
    this.#checkTurn('rollDice');
    const die = this.#roll();
    this.turn.dice.push(die);
    this.#tell('rollDiceRes', { dice: die, tableId: this.id });
    const outcome = afterRoll(this.turn.dice);
    if (outcome === 'rollAgain') this.#ask('rollDice');
    else if (outcome === 'forfeit') this.#spendTurn();
    else this.#askForMove();
  }

  /** A die of -1 is one that the client no longer holds: the pawn's first legal die stands for it. */
  move(pawn, requested) {
    this.#checkTurn('movePawn');
    const legal = this.turn.moves.find((move) => move.pawn === pawn)?.dices ?? [];
    const die = requested === -1 ? legal[0] : requested;
    if (!legal.includes(die))
      throw new Malformed(`${pawn} may not move by ${requested}; the moves are ${this.#movesText}`);

    const { dice } = this.turn;
    dice.splice(dice.indexOf(die), 1);
    const before = this.position.steps.get(pawn);
    const { step, victim } = this.position.move(pawn, die);
    const { homeBonus, killBonus } = this.rules;
    const bonus = (victim ? killBonus : 0) + (step === HOME ? homeBonus : 0);
    const gotExtraMove = bonus > 0;
    this.totalBonus += bonus;
    if (!gotExtraMove) this.remainingMoves--;

    const movedPawns = [{ pawn, position: cellAt(ME, step), usedDice: die, points: step }];
    if (victim) movedPawns.push({ pawn: victim, position: this.position.cellOf(victim), usedDice: 0, points: 0 });
    const { score, totalBonus } = this;
    const turnScore = step - before;
    this.#tell('movePawnRes', { movedPawns, score, bonus, totalBonus, turnScore, tableId: this.id, gotExtraMove });

    if (this.#allHome) this.#end();
    else if (this.remainingMoves === 0) this.#end();
    else if (dice.length > 0) this.#askForMove();
    else this.#newTurn();
  }

  /** A turn that is skipped or runs out costs a life, and the last life ends the game. */
  skip() {
    this.#checkTurn(this.turn.action);
    if (--this.lives > 0) this.#newTurn();
    else this.finish();
  }

  leave() {
    if (!this.isOpen) throw new Refusal(400, 'The game is over', { tableId: this.id });
    this.finish();
  }

  /** Ends it now, with the result that the host gives. */
  finish() {
    if (this.status === 'finished') return;
    this.status = 'finished';
    for (const timer of [this.#deadline, this.#finishing]) timer?.cancel();
    this.result = this.#host.onFinished(this);
    this.#tell('gameFinished', this.result);
  }

  /** The "next" that stands, as it is asked for again. */
  get next() {
    const { action, moves, timeout, dice } = this.turn;
    const { lives, remainingMoves } = this;
    return {
      tableId: this.id,
      action,
      canMovePawns: moves,
      timeout,
      lives,
      remainingMoves,
      isNewTurn: dice.length === 0,
    };
  }

  /** Places pawns, as `{ "PW1-1": "H105" }`, and begins the turn afresh. */
  place(pawns) {
    for (const [pawn, cell] of Object.entries(pawns)) {
      if (!this.position.steps.has(pawn)) throw new Error(`the pawn ${pawn} is not on the board`);
      this.position.steps.set(pawn, stepAt(ownerOf(pawn), cell));
    }
    if (this.status === 'playing') this.#newTurn();
  }

  get #allHome() {
    return this.position.stepsOf(ME).every((step) => step === HOME);
  }

  get #movesText() {
    return JSON.stringify(this.turn.moves);
  }

  #tell(event, payload) {
    this.#host.tell(this, event, payload);
  }

  #checkTurn(action) {
    if (this.status !== 'playing' || this.turn.action !== action) {
      throw new Refusal(400, 'It is not the time to do that', { tableId: this.id });
    }
  }

  #newTurn() {
    this.turn.dice = [];
    this.#ask('rollDice');
  }

  #ask(action, { moves = [] } = {}) {
    const seconds = this.rules.turnSeconds;
    Object.assign(this.turn, { action, moves, timeout: this.#clock.iso(seconds) });
    this.#deadline?.cancel();
    this.#deadline = this.#clock.after(seconds, () => this.skip());
    this.#tell('next', this.next);
  }

  #askForMove() {
    const moves = this.position.moves(ME, this.turn.dice);
    if (moves.length > 0) this.#ask('movePawn', { moves });
    else this.#spendTurn();
  }

  /** A turn in which no die could be used. */
  #spendTurn() {
    if (--this.remainingMoves > 0) this.#newTurn();
    else this.#end();
  }

  /** The budget is spent or every pawn is home: the end bonus for the moves left, and the result a little later. */
  #end() {
    this.status = 'ending';
    this.turn = { action: '', dice: [], moves: [], timeout: this.turn.timeout };
    this.#deadline?.cancel();
    const { remainingMoves } = this;
    if (remainingMoves > 0) {
      const maxScorePerRemainingMove = this.rules.pointsPerRemainingMove;
      const bonus = remainingMoves * maxScorePerRemainingMove;
      this.totalBonus += bonus;
      this.#tell('remainingMovesBonus', { tableId: this.id, bonus, remainingMoves, maxScorePerRemainingMove });
    }
    this.#finishing = this.#clock.after(FINISH_SECONDS, () => this.finish());
  }
}
