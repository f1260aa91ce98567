// A warm, unhurried groove in D minor under the table: soft keys, a walking bass and brushed time.

const BEAT = 60 / 84;
const BARS = 8;
const BASS = `
  D2 . A1 .   Bb1 . F2 .   G1 . D2 .   A1 . E2 .
  D2 . A1 .   Bb1 . F2 .   C2 . G2 .   A1 . C#2 .`;
const MELODY = `
  D5 . F5 A5   G5 . F5 .   E5 . D5 C5   E5 . . .
  D5 . F5 A5   Bb5 . A5 G5   F5 . E5 D5   C#5 . . .`;

export const length = BARS * 4 * BEAT;
export const level = 0.65;
export const room = 0.5;
export const loop = true;

export default (track) => {
  track.sequence('pad', 'D3+F3+A3 Bb2+D3+F3 G2+Bb2+D3 A2+C#3+E3 D3+F3+A3 Bb2+D3+F3 C3+E3+G3 A2+C#3+E3', {
    step: 4 * BEAT,
    gain: 0.12,
  });
  track.sequence('bass', BASS, { step: BEAT, gain: 0.42 });
  track.sequence('marimba', MELODY, { step: BEAT, gain: 0.3 });
  track.sequence('shaker', '. C8 . C8 '.repeat(2 * BARS), { step: BEAT / 2, gain: 0.06 });
};
