// Coins put down.

export const length = 0.5;
export const level = 0.4;

export default (track) => {
  track.sequence('coin', 'B6 E7 G#6 E7', { step: 0.05 });
};
