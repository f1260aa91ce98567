// A light, skipping tune in F major under the match: marimba over a plucked bass, with a shaker on the off-beats.

const Eighth = 30 / 120;
const Bars = 8;
const Bass = `
  F2 . C3 F3   Bb1 . F2 Bb2   C2 . G2 C3   F2 . C3 A2
  D2 . A2 D3   Bb1 . F2 Bb2   G1 . D2 G2   C2 . G2 E2`;
const Melody = `
  A5 . C6 . F5 . A5 .   Bb5 . D6 . Bb5 . F5 .   G5 . C6 . E6 . C6 .   A5 . . . F5 . . .
  F5 . A5 D6 . C6 A5 .  Bb5 . D6 . F6 . D6 .    Bb5 . G5 . D5 . G5 .   C5 . E5 G5 . C6 . .`;

export const length = Bars * 8 * Eighth;
export const level = 0.6;
export const room = 0.35;
export const loop = true;

export default (track) => {
  track.sequence('pad', 'F4+A4+C5 Bb3+D4+F4 C4+E4+G4 F4+A4+C5 D4+F4+A4 Bb3+D4+F4 G3+Bb3+D4 C4+E4+G4', {
    step: 8 * Eighth,
    gain: 0.09,
  });
  track.sequence('bass', Bass, { step: 2 * Eighth, gain: 0.4 });
  track.sequence('marimba', Melody, { step: Eighth, gain: 0.36 });
  track.sequence('shaker', '. C8 . C8 '.repeat(2 * Bars), { step: Eighth, gain: 0.07 });
};
