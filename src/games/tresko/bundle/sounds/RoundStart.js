// A round opens: two soft knocks and a bright chord.

export const length = 1.2;
export const level = 0.55;
export const room = 0.3;

export default (track) => {
  track.sequence('wood', 'D6 D6', { step: 0.18, gain: 0.6 });
  track.play('bell', 'D5+F#5+A5', { at: 0.4, gain: 0.55, hold: 0.5 });
};
