// A calm plucked tune in A minor under the cards, with a soft pad and a light pulse.

const EIGHTH = 30 / 92;
const BARS = 8;
const BASS = `
  A1 . E2 A2   F1 . C2 F2   C2 . G2 C3   G1 . D2 G2
  A1 . E2 A2   F1 . C2 F2   D2 . A2 D3   E2 . B1 E2`;
const MELODY = `
  A4 . C5 E5 . D5 C5 .    A4 . . F4 . A4 . .   G4 . C5 E5 . G5 E5 .   D5 . . B4 . . . .
  A4 . C5 E5 . A5 G5 .    F5 . . C5 . A4 . .   D5 . F5 A5 . F5 D5 .   E5 . B4 . G#4 . . .`;

export const length = BARS * 8 * EIGHTH;
export const level = 0.7;
export const room = 0.45;
export const loop = true;

export default (track) => {
  track.sequence('pad', 'A3+C4+E4 F3+A3+C4 C4+E4+G4 G3+B3+D4 A3+C4+E4 F3+A3+C4 D4+F4+A4 E3+G#3+B3', {
    step: 8 * EIGHTH,
    gain: 0.12,
  });
  track.sequence('bass', BASS, { step: 2 * EIGHTH, gain: 0.45 });
  track.sequence('pluck', MELODY, { step: EIGHTH, gain: 0.4 });
  track.sequence('pluck', MELODY, { at: 3 * EIGHTH, step: EIGHTH, gain: 0.08 });
  track.sequence('shaker', '. C8 . C8 '.repeat(2 * BARS), { step: EIGHTH, gain: 0.07 });
};
