// One hop of a pawn from tile to tile.

export const length = 0.2;
export const level = 0.5;
export const room = 0.05;

export default (track) => {
  track.play('wood', 'G5', { gain: 0.8 });
  track.play('bubble', 'C6', { gain: 0.25 });
};
