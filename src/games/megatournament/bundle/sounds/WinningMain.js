// A fanfare, with a shower of coins.

export const length = 3;
export const level = 0.7;
export const room = 0.4;

export default (track) => {
  track.sequence('horn', 'G4 C5 E5 G5 . E5', { step: 0.13, hold: 0.09, gain: 0.6 });
  track.play('horn', 'C4+E4+G4+C5+G5', { at: 0.8, hold: 0.9, gain: 0.3 });
  track.sequence('drum', 'C2 . . G2 . G2 C2', { step: 0.133, gain: 0.8 });
  track.play('bell', 'C6+E6', { at: 0.8, gain: 0.35 });
  track.sequence('coin', 'G6 C7 E7 C7 G7 E7 C7 G6 E7 C7', { at: 0.95, step: 0.11, gain: 0.16 });
};
