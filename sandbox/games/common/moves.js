import { BASE, HOME, START, cellAt, isSafe, ownerOf, pawnsOf } from './board.js';

export const SIX = 6;
const MOST_DICE_HELD = 3;

/** What the dice held mean once another has been rolled: "rollAgain", "forfeit" or "move". */
export function afterRoll(dice) {
  if (dice.at(-1) !== SIX) return 'move';
  if (dice.length < MOST_DICE_HELD) return 'rollAgain';
  return dice.every((die) => die === SIX) ? 'forfeit' : 'move';
}

/**
 * Where the pawns stand, and what a die lets them do. The base needs a six and home the exact number; a lone pawn
 * of another player on a cell that is not safe is killed, and starts again at `killedTo`.
 */
export class Position {
  /** Pawn to step. */
  steps;
  #killedTo;

  /** `steps` gives the step of each pawn on the board. */
  constructor(steps, killedTo) {
    this.steps = new Map(steps);
    this.#killedTo = killedTo;
  }

  cellOf(pawn) {
    return cellAt(ownerOf(pawn), this.steps.get(pawn));
  }

  /** Pawn to cell, in the order of the pawns' names. */
  get cells() {
    return Object.fromEntries([...this.steps.keys()].sort().map((pawn) => [pawn, this.cellOf(pawn)]));
  }

  /** `[{ pawn, dices }]`, each value once. */
  moves(seat, dice) {
    const values = [...new Set(dice)];
    return pawnsOf(seat)
      .filter((pawn) => this.steps.has(pawn))
      .map((pawn) => ({ pawn, dices: values.filter((die) => this.#target(pawn, die) !== undefined) }))
      .filter(({ dices }) => dices.length > 0);
  }

  /** What a legal move would do: the step that it reaches, and the pawn that it kills, if any. */
  preview(pawn, die) {
    const step = this.#target(pawn, die);
    const seat = ownerOf(pawn);
    if (isSafe(seat, step)) return { step };
    const cell = cellAt(seat, step);
    const rivals = [...this.steps.keys()].filter((other) => ownerOf(other) !== seat && this.cellOf(other) === cell);
    const isAlone = (rival) => rivals.filter((other) => ownerOf(other) === ownerOf(rival)).length === 1;
    return { step, victim: rivals.find(isAlone) };
  }

  /** Makes a legal move. */
  move(pawn, die) {
    const { step, victim } = this.preview(pawn, die);
    this.steps.set(pawn, step);
    if (victim) this.steps.set(victim, this.#killedTo);
    return { step, victim };
  }

  remove(seat) {
    for (const pawn of pawnsOf(seat)) this.steps.delete(pawn);
  }

  stepsOf(seat) {
    return pawnsOf(seat).flatMap((pawn) => this.steps.get(pawn) ?? []);
  }

  #target(pawn, die) {
    const step = this.steps.get(pawn);
    if (step === BASE) return die === SIX ? START : undefined;
    return step + die <= HOME ? step + die : undefined;
  }
}
