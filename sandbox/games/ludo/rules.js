import { BASE, HOME, START, pawnsOf } from '../common/board.js';
import { Position } from '../common/moves.js';

export const LIVES = 3;

/** `killedTo` is where a killed pawn starts again. A mode with `matchSeconds` ends by the clock and goes by score. */
export const MODES = {
  classic: { pawnsHome: 4, killedTo: BASE, turnSeconds: 30 },
  quick: { pawnsHome: 2, killedTo: START, turnSeconds: 15 },
  furious4: { pawnsHome: 4, killedTo: START, turnSeconds: 15, matchSeconds: 240 },
  tournament: { pawnsHome: 4, killedTo: START, turnSeconds: 15, matchSeconds: 120 },
};

/** A match's position: every pawn of the seats begins on its start cell, and a kill or a way home earns a roll. */
export class LudoPosition extends Position {
  #mode;

  constructor(mode, seats) {
    super(
      seats.flatMap(pawnsOf).map((pawn) => [pawn, START]),
      mode.killedTo,
    );
    this.#mode = mode;
  }

  move(pawn, die) {
    const { step, victim } = super.move(pawn, die);
    return { victim, earnsRoll: victim !== undefined || step === HOME };
  }

  /** A point for each step from the start cell, and twice that for a pawn at home. */
  score(seat) {
    const points = (step) => (step - START) * (step === HOME ? 2 : 1);
    return this.stepsOf(seat).reduce((sum, step) => sum + points(step), 0);
  }

  hasWon(seat) {
    return this.stepsOf(seat).filter((step) => step === HOME).length >= this.#mode.pawnsHome;
  }
}
