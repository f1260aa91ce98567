// A die that clatters over the board and settles.

// prettier-ignore
const BOUNCES = [
  [0, "D6"], [0.045, "A6"], [0.11, "F6"], [0.15, "B6"], [0.22, "E6"],
  [0.3, "G6"], [0.365, "D6"], [0.415, "F#6"], [0.45, "E6"], [0.475, "F6"],
];

export const length = 0.65;
export const level = 0.6;
export const room = 0.1;

export default (track) => {
  BOUNCES.forEach(([at, note], index) => {
    const gain = (1 - index / (BOUNCES.length + 2)) * (0.7 + 0.3 * track.random());
    track.play('wood', note, { at, gain });
    track.play('shaker', 'A7', { at, gain: 0.3 * gain });
  });
  track.play('drum', 'D3', { gain: 0.3 });
};
