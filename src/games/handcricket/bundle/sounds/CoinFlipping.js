// A coin spun into the air: a ring and its quick turns.

export const length = 1.6;
export const level = 0.55;
export const room = 0.3;

export default (track) => {
  track.play('coin', 'E7', { gain: 0.5 });
  track.sequence('coin', 'B6 . B6 . B6 . B6 . B6 . B6 .', { at: 0.12, step: 0.09, gain: 0.12 });
  track.play('bell', 'E6', { at: 1.3, gain: 0.3 });
};
