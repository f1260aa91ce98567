import { BASE, HOME, START, cellAt, isSafe, ownerOf, pawnsOf } from './board.js';

export const LIVES = 3;
const MOST_DICE_HELD = 3;
const SIX = 6;

/** `killedTo` is where a killed pawn starts again. A mode with `matchSeconds` ends by the clock and goes by score. */
export const MODES = {
  classic: { pawnsHome: 4, killedTo: BASE, turnSeconds: 30 },
  quick: { pawnsHome: 2, killedTo: START, turnSeconds: 15 },
  furious4: { pawnsHome: 4, killedTo: START, turnSeconds: 15, matchSeconds: 240 },
  tournament: { pawnsHome: 4, killedTo: START, turnSeconds: 15, matchSeconds: 120 },
};

/** What the dice held mean once another has been rolled: "rollAgain", "forfeit" or "move". */
export function afterRoll(dice) {
  if (dice.at(-1) !== SIX) return 'move';
  if (dice.length < MOST_DICE_HELD) return 'rollAgain';
  return dice.every((die) => die === SIX) ? 'forfeit' : 'move';
}

/** Where the pawns stand, and what they may do. */
export class Position {
  /** Pawn to step. */
  steps;
  #mode;

  constructor(mode, seats) {
    this.#mode = mode;
    this.steps = new Map(seats.flatMap(pawnsOf).map((pawn) => [pawn, START]));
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

  /** Makes a legal move. A kill and a pawn that comes home earn another roll. */
  move(pawn, die) {
    const { step, victim } = this.preview(pawn, die);
    this.steps.set(pawn, step);
    if (victim) this.steps.set(victim, this.#mode.killedTo);
    return { victim, earnsRoll: victim !== undefined || step === HOME };
  }

  remove(seat) {
    for (const pawn of pawnsOf(seat)) this.steps.delete(pawn);
  }

  /** A point for each step from the start cell, and twice that for a pawn at home. */
  score(seat) {
    const points = (step) => (step - START) * (step === HOME ? 2 : 1);
    return this.#stepsOf(seat).reduce((sum, step) => sum + points(step), 0);
  }

  hasWon(seat) {
    return this.#stepsOf(seat).filter((step) => step === HOME).length >= this.#mode.pawnsHome;
  }

  #stepsOf(seat) {
    return pawnsOf(seat).flatMap((pawn) => this.steps.get(pawn) ?? []);
  }

  #target(pawn, die) {
    const step = this.steps.get(pawn);
    if (step === BASE) return die === SIX ? START : undefined;
    return step + die <= HOME ? step + die : undefined;
  }
}
