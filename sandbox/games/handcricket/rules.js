// One innings of six balls, without time or players.

export const BALLS = 6;
/** A number from 1 to this is picked on each ball. */
export const RUN_VALUES = 6;
/** How often each side may pick each number in one innings. */
export const PICKS_OF_EACH = 2;
/** A wicket in a list of balls. */
export const OUT = '-1';

export const freshLimits = () => Array.from({ length: RUN_VALUES }, () => PICKS_OF_EACH);

/**
 * `batting` and `bowling` are player ids. `target` is the score to reach in the second innings, or 0 in the first.
 * The batsman's wickets start at what they lost before, which is nothing: each side bats once.
 */
export class Innings {
  balls = [];
  score = 0;
  wickets = 0;

  constructor({ number, batting, bowling, wickets, target = 0 }) {
    Object.assign(this, { number, batting, bowling, totalWickets: wickets, target });
    this.limits = { [batting]: freshLimits(), [bowling]: freshLimits() };
  }

  canPick(playerId, runs) {
    return Number.isInteger(runs) && runs >= 1 && runs <= RUN_VALUES && this.limits[playerId][runs - 1] > 0;
  }

  /**
   * Plays a ball from the two picks, either of which may be missing (0). Equal picks are out; otherwise the batsman
   * scores his pick, and nothing when he missed. Returns `{ isOut, runs }`.
   */
  ball(batsmanPick, bowlerPick) {
    for (const [playerId, pick] of [
      [this.batting, batsmanPick],
      [this.bowling, bowlerPick],
    ]) {
      if (pick) this.limits[playerId][pick - 1]--;
    }
    const isOut = batsmanPick > 0 && batsmanPick === bowlerPick;
    const runs = isOut ? 0 : batsmanPick;
    if (isOut) this.wickets++;
    this.score += runs;
    this.balls.push(isOut ? OUT : String(runs));
    return { isOut, runs };
  }

  get isOver() {
    const reached = this.target > 0 && this.score >= this.target;
    return this.balls.length >= BALLS || this.wickets >= this.totalWickets || reached;
  }
}

/** The winners' ids after both innings: the chaser when the target is reached, both at a tie. */
export function winnersOf(first, second) {
  if (second.score >= second.target) return [second.batting];
  if (second.score === first.score) return [first.batting, second.batting];
  return [first.batting];
}
