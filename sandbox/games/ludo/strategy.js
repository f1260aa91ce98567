import { HOME, START, isSafe, ownerOf } from '../common/board.js';

/** A bot's choice among `moves`: a kill, else home, else out of the base, else a safe cell, else the foremost pawn. */
export function chooseMove(position, moves) {
  function worth({ pawn, die }) {
    const { step, victim } = position.preview(pawn, die);
    const rank = [isSafe(ownerOf(pawn), step), step === START, step === HOME, Boolean(victim)].lastIndexOf(true);
    return rank * (HOME + 1) + step;
  }
  const options = moves.flatMap(({ pawn, dices }) => dices.map((die) => ({ pawn, die })));
  return options.reduce((best, option) => (worth(option) > worth(best) ? option : best));
}
