// One hop; it ends before the next begins.

export const length = 0.14;
export const level = 0.45;
export const room = 0.05;

export default (track) => {
  track.play('wood', 'G5', { gain: 0.7 });
  track.play('bubble', 'C5');
};
