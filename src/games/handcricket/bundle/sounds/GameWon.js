// A fanfare and a cheer for the winner.

export const length = 2.2;
export const level = 0.6;
export const room = 0.4;

export default (track) => {
  track.sequence('horn', 'D5 F#5 A5 D6', { step: 0.15, gain: 0.55 });
  track.play('horn', 'D5+F#5+A5+D6', { at: 0.65, gain: 0.5, hold: 1 });
  track.play('whoosh', 'C6', { at: 0.6, gain: 0.25, hold: 1.2 });
  track.play('drum', 'C2', { at: 0.65, gain: 0.4 });
};
