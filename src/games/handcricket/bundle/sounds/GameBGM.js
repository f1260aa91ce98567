// A bright, bouncing tune in D major under the match, with a pad and a light clap of the crowd.

const EIGHTH = 30 / 112;
const BARS = 8;
const BASS = `
  D2 . A2 D3   G1 . D2 G2   A1 . E2 A2   D2 . A2 F#2
  B1 . F#2 B2  G1 . D2 G2   E2 . B2 E2   A1 . E2 A2`;
const MELODY = `
  F#5 . A5 . D5 . F#5 .   G5 . B5 . G5 . D5 .   E5 . A5 . C#6 . A5 .   F#5 . . . D5 . . .
  D5 . F#5 B5 . A5 F#5 .  G5 . B5 . D6 . B5 .   G5 . E5 . B4 . E5 .    A4 . C#5 E5 . A5 . .`;

export const length = BARS * 8 * EIGHTH;
export const level = 0.65;
export const room = 0.4;
export const loop = true;

export default (track) => {
  track.sequence('pad', 'D4+F#4+A4 G3+B3+D4 A3+C#4+E4 D4+F#4+A4 B3+D4+F#4 G3+B3+D4 E3+G3+B3 A3+C#4+E4', {
    step: 8 * EIGHTH,
    gain: 0.1,
  });
  track.sequence('bass', BASS, { step: 2 * EIGHTH, gain: 0.42 });
  track.sequence('marimba', MELODY, { step: EIGHTH, gain: 0.38 });
  track.sequence('shaker', '. C8 . C8 '.repeat(2 * BARS), { step: EIGHTH, gain: 0.08 });
  track.sequence('wood', 'C5 . . . '.repeat(2 * BARS), { step: EIGHTH, gain: 0.12 });
};
