// The board and the moves, without time or players. A pawn stands on a tile from 1 to 100, or on 0 before it starts.

export const Pawns = 3;
export const Lives = 3;
/** A six rolls again, and the third six in a row forfeits the turn: there are never more dice in a turn. */
export const MostDice = 3;
export const Home = 100;

/** [from, to]: a snake's head and tail, a ladder's foot and top. No tile is the end of one and the start of another. */
export const Board = {
  snakes: [
    [17, 7],
    [54, 34],
    [62, 19],
    [64, 60],
    [87, 36],
    [93, 73],
    [95, 75],
    [98, 79],
  ],
  ladders: [
    [4, 14],
    [9, 31],
    [20, 38],
    [28, 84],
    [40, 59],
    [51, 67],
    [63, 81],
    [71, 91],
  ],
};

export const pawnIdOf = (playerId, index) => `PW${playerId.slice(2)}-${index + 1}`;
export const ownerOf = (pawnId) => `PL${pawnId.slice(2, pawnId.indexOf('-'))}`;

/** "rollAgain", "forfeit" or "move", after the dice of the turn so far. */
export function afterRoll(dice) {
  const sixes = dice.every((die) => die === 6);
  if (sixes && dice.length === MostDice) return 'forfeit';
  return dice.at(-1) === 6 && dice.length < MostDice ? 'rollAgain' : 'move';
}

/**
 * Where a pawn on `from` goes with `steps`: `{ to, end, via }`, where `via` is "S", "L" or "", or nothing when home
 * lies nearer than that: it takes the exact number.
 */
export function journey(from, steps, board = Board) {
  const to = from + steps;
  if (from === Home || to > Home) return undefined;
  const snake = board.snakes.find(([head]) => head === to);
  const ladder = board.ladders.find(([foot]) => foot === to);
  if (snake) return { to, end: snake[1], via: 'S' };
  if (ladder) return { to, end: ladder[1], via: 'L' };
  return { to, end: to, via: '' };
}

/** The `position` of "movePawnRes". */
export const positionText = (from, { to, end, via }) => (via ? `${from},${via}${to},${end}` : `${from},${to}`);

/** Tiles by pawn id, for every pawn of the table. */
export class Position {
  constructor(playerIds, board = Board) {
    this.board = board;
    this.tiles = new Map(playerIds.flatMap((id) => Array.from({ length: Pawns }, (_, i) => [pawnIdOf(id, i), 0])));
  }

  pawnsOf(playerId) {
    return [...this.tiles.keys()].filter((pawn) => ownerOf(pawn) === playerId);
  }

  /** A score is the sum of the tiles that a player's pawns stand on. */
  score(playerId) {
    return this.pawnsOf(playerId).reduce((sum, pawn) => sum + this.tiles.get(pawn), 0);
  }

  hasAllHome(playerId) {
    return this.pawnsOf(playerId).every((pawn) => this.tiles.get(pawn) === Home);
  }

  /** The pawns of the player that the sum of the dice can move. */
  movable(playerId, dice) {
    const steps = dice.reduce((sum, die) => sum + die, 0);
    return this.pawnsOf(playerId).filter((pawn) => journey(this.tiles.get(pawn), steps, this.board));
  }

  /**
   * Moves the pawn and returns `{ position, steps, via, victim }`. A pawn that ends beside exactly one pawn of
   * another player, and no other, sends it back to 0; home is safe.
   */
  move(pawn, dice) {
    const from = this.tiles.get(pawn);
    const trip = journey(
      from,
      dice.reduce((sum, die) => sum + die, 0),
      this.board,
    );
    if (!trip) throw new Error(`${pawn} cannot move ${dice.join('+')} from ${from}`);
    this.tiles.set(pawn, trip.end);
    const others = [...this.tiles].filter(([other, tile]) => other !== pawn && tile === trip.end);
    const [victim] =
      others.length === 1 && ownerOf(others[0][0]) !== ownerOf(pawn) && trip.end !== Home ? others[0] : [];
    if (victim) this.tiles.set(victim, 0);
    return { position: positionText(from, trip), steps: trip.to - from, via: trip.via, victim };
  }

  remove(playerId) {
    for (const pawn of this.pawnsOf(playerId)) this.tiles.delete(pawn);
  }
}
