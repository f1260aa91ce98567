// A fist shaken once.

export const length = 0.2;
export const level = 0.5;

export default (track) => {
  track.play('shaker', 'C8', { gain: 0.5 });
  track.play('wood', 'C3', { gain: 0.2 });
};
