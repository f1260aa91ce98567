// A round lost: a short sigh that falls to a soft minor chord.

export const length = 1.8;
export const level = 0.5;
export const room = 0.35;

export default (track) => {
  track.sequence('pluck', 'A4 F4 D4', { step: 0.25, gain: 0.5 });
  track.play('pad', 'D3+F3+A3', { at: 0.6, gain: 0.25, hold: 1.1 });
};
