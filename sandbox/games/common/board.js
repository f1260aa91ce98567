// A pawn's place is its step on its owner's path: 0 is the base, 1 the start cell, 52 to 56 the home column.

/** Clockwise, which is the order of play. Seats two apart face each other. */
export const SEATS = ['PL1', 'PL3', 'PL2', 'PL4'];
export const BASE = 0;
export const START = 1;
export const HOME = 57;

const RING_CELLS = 52;
const LAST_RING_STEP = 51;
const START_CELLS = { PL1: 1, PL3: 14, PL2: 27, PL4: 40 };
const STAR_CELLS = [9, 22, 35, 48];
const SAFE_CELLS = [...Object.values(START_CELLS), ...STAR_CELLS].map(String);

export const pawnsOf = (seat) => [1, 2, 3, 4].map((number) => `PW${seat[2]}-${number}`);
export const ownerOf = (pawn) => `PL${pawn[2]}`;

export function cellAt(seat, step) {
  if (step === BASE) return `B${seat[2]}00`;
  if (step === HOME) return 'Home';
  if (step > LAST_RING_STEP) return `H${seat[2]}0${step - LAST_RING_STEP}`;
  return String(((START_CELLS[seat] + step - 2) % RING_CELLS) + 1);
}

export function stepAt(seat, cell) {
  for (let step = BASE; step <= HOME; step++) if (cellAt(seat, step) === cell) return step;
  throw new Error(`the cell '${cell}' is not on the path of ${seat}`);
}

export const isSafe = (seat, step) => step === BASE || step > LAST_RING_STEP || SAFE_CELLS.includes(cellAt(seat, step));
