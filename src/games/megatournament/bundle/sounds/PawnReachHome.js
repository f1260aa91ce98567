// A sparkling run up to home.

export const length = 1.5;
export const level = 0.6;
export const room = 0.4;

export default (track) => {
  track.sequence('marimba', 'C5 E5 G5 C6', { step: 0.075 });
  track.play('bell', 'E6+G6', { at: 0.3, gain: 0.4 });
  track.sequence('coin', 'C7 G6 E7', { at: 0.4, step: 0.09, gain: 0.15 });
};
