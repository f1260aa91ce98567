// A knock, and the long slide back to the yard.

export const length = 0.95;
export const level = 0.7;

export default (track) => {
  track.play('drum', 'G2');
  track.play('wood', 'D5', { gain: 0.7 });
  track.play('shaker', 'C7', { gain: 0.7 });
  track.play('fall', 'G3', { at: 0.05, gain: 0.6 });
  track.play('whoosh', 'C6', { at: 0.05, hold: 0.4, gain: 0.3 });
};
