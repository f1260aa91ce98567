// A sigh, not a scolding.

export const length = 2.2;
export const level = 0.45;
export const room = 0.4;

export default (track) => {
  track.sequence('pluck', 'G4 F4 Eb4 . C4', { step: 0.2 });
  track.play('pad', 'C3+G3+Eb4', { at: 0.6, hold: 0.7, gain: 0.25 });
};
