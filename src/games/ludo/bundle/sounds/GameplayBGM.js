// A light, skipping marimba tune in C that stays out of the way of the dice.

const EIGHTH = 30 / 104;
const BARS = 8;
const BASS = `
  C2 . G2 C3   A1 . E2 A2   F2 . C2 F2   G2 . D2 G2
  C2 . G2 C3   A1 . E2 A2   D2 . A2 F2   G2 . G2 B1`;
const MELODY = `
  E5 . G5 E5 . C5 D5 .    E5 . . A4 . C5 . .   A4 . C5 A4 . F5 E5 .   D5 . . G4 . . . .
  E5 . G5 E5 . A5 G5 .    E5 . . C5 . E5 . .   D5 . F5 D5 . A4 C5 .   D5 . B4 . G4 . . .`;

export const length = BARS * 8 * EIGHTH;
export const level = 0.8;
export const room = 0.4;
export const loop = true;

export default (track) => {
  track.sequence('pad', 'C4+E4+G4 A3+C4+E4 F3+A3+C4 G3+B3+D4 C4+E4+G4 A3+C4+E4 F3+A3+D4 G3+B3+D4', {
    step: 8 * EIGHTH,
    gain: 0.13,
  });
  track.sequence('bass', BASS, { step: 2 * EIGHTH, gain: 0.5 });
  track.sequence('marimba', MELODY, { step: EIGHTH, gain: 0.45 });
  track.sequence('marimba', MELODY, { at: 3 * EIGHTH, step: EIGHTH, gain: 0.09 });
  track.sequence('drum', 'C2 . . C2 . . G2 . '.repeat(BARS), { step: EIGHTH, gain: 0.25 });
  track.sequence('shaker', '. C8 '.repeat(4 * BARS), { step: EIGHTH, gain: 0.09 });
};
