// An unhurried tune on plucked strings, in D.

const EIGHTH = 30 / 88;
const BARS = 8;
const BASS = `
  D2 . A2 .   B1 . F#2 .   G2 . D2 .   A2 . E2 .
  D2 . A2 .   B1 . F#2 .   E2 . G2 .   A2 . A1 .`;
const MELODY = `
  F#5 . A5 . E5 . D5 .    . . B4 D5 F#5 . . .   D5 . B4 . D5 E5 . F#5   E5 . . . . . A4 B4
  F#5 . A5 . B5 . A5 .    F#5 . . E5 D5 . . .   B4 . D5 . E5 . F#5 E5   D5 . . . A4 . . .`;

export const length = BARS * 8 * EIGHTH;
export const level = 0.8;
export const room = 0.4;
export const loop = true;

export default (track) => {
  track.sequence('pad', 'D4+F#4+A4 B3+D4+F#4 G3+B3+D4 A3+C#4+E4 D4+F#4+A4 B3+D4+F#4 G3+B3+E4 A3+D4+E4', {
    step: 8 * EIGHTH,
    gain: 0.13,
  });
  track.sequence('bass', BASS, { step: 2 * EIGHTH, gain: 0.5 });
  track.sequence('pluck', MELODY, { step: EIGHTH, gain: 0.45 });
  track.sequence('pluck', MELODY, { at: 3 * EIGHTH, step: EIGHTH, gain: 0.09 });
  track.sequence('drum', 'D2 . . A2 . . D2 . '.repeat(BARS), { step: EIGHTH, gain: 0.22 });
  track.sequence('shaker', '. . C8 . . . C8 C8 '.repeat(BARS), { step: EIGHTH, gain: 0.08 });
};
