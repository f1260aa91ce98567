// A gentle falling phrase for a match that was lost.

export const length = 1.8;
export const level = 0.5;
export const room = 0.35;

export default (track) => {
  track.sequence('marimba', 'A5 F#5 E5 D5', { step: 0.22, gain: 0.55 });
  track.play('pad', 'B3+D4+F#4', { at: 0.66, gain: 0.25, hold: 1 });
};
