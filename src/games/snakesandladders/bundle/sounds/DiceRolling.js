// A die that rattles in the hand and tumbles out onto the board.

// prettier-ignore
const Bounces = [
  [0, "C6"], [0.05, "G6"], [0.1, "E6"], [0.14, "A6"], [0.2, "D6"],
  [0.28, "F6"], [0.35, "C6"], [0.41, "E6"], [0.46, "D6"], [0.5, "E6"],
];

export const length = 0.75;
export const level = 0.6;
export const room = 0.1;

export default (track) => {
  track.sequence('shaker', 'A7 A7 A7 A7', { step: 0.035, gain: 0.25 });
  Bounces.forEach(([at, note], index) => {
    const gain = (1 - index / (Bounces.length + 2)) * (0.7 + 0.3 * track.random());
    track.play('wood', note, { at: at + 0.12, gain });
  });
};
