// A welcome to the table.

export const length = 1.3;
export const level = 0.5;
export const room = 0.35;

export default (track) => {
  track.sequence('pluck', 'G4 C5 E5 . D5 G5+C5', { step: 0.1 });
  track.play('bass', 'C3', { at: 0.5, gain: 0.7 });
};
