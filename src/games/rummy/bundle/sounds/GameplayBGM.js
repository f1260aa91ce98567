// An unhurried tune in D major over the felt: a warm pad, a walking bass and a marimba that answers itself.

const BEAT = 60 / 84;
const BARS = 8;
const BASS = `
  D2 . A2 .   B1 . F#2 .   G1 . D2 .   A1 . E2 .
  D2 . A2 .   B1 . F#2 .   E2 . B1 .   A1 . C#2 .`;
const MELODY = `
  F#4 A4 D5 .   D5 C#5 B4 .   B4 . G4 A4   A4 . . .
  F#4 A4 D5 F#5   E5 D5 B4 .   G4 B4 E5 D5   C#5 . A4 .`;

export const length = BARS * 4 * BEAT;
export const level = 0.65;
export const room = 0.5;
export const loop = true;

export default (track) => {
  track.sequence('pad', 'D3+F#3+A3 B2+D3+F#3 G2+B2+D3 A2+C#3+E3 D3+F#3+A3 B2+D3+F#3 E3+G3+B3 A2+C#3+E3', {
    step: 4 * BEAT,
    gain: 0.1,
  });
  track.sequence('bass', BASS, { step: BEAT, gain: 0.4 });
  track.sequence('marimba', MELODY, { step: BEAT, gain: 0.35 });
  track.sequence('marimba', MELODY, { at: 2 * BEAT, step: BEAT, gain: 0.07 });
  track.sequence('shaker', '. C8 '.repeat(4 * BARS), { step: BEAT / 2, gain: 0.05 });
};
