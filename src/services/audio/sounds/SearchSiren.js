// A gentle sonar that calls and is answered.

export const length = 2.4;
export const level = 0.35;
export const room = 0.6;

export default (track) => {
  track.sequence('bell', 'E5 . . . B5', { step: 0.2 });
  track.sequence('bell', '. E5 . . . B5', { step: 0.2, gain: 0.3 });
  track.play('pad', 'E4+B4', { hold: 1.3, gain: 0.15 });
};
