// A pawn is knocked off the board: a thump, a puff and a fall.

export const length = 1;
export const level = 0.65;
export const room = 0.25;

export default (track) => {
  track.play('drum', 'A1', { gain: 0.9 });
  track.play('whoosh', 'E5', { at: 0.02, hold: 0.3, gain: 0.35 });
  track.play('fall', 'C4', { at: 0.12, gain: 0.5 });
};
