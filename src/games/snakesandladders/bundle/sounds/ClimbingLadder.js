// Up the ladder: a quick run of rising steps.

export const length = 0.8;
export const level = 0.55;
export const room = 0.3;

export default (track) => {
  track.sequence('marimba', 'C5 E5 G5 C6 E6 G6 C7', { step: 0.07, gain: 0.6 });
  track.play('bell', 'C7', { at: 0.5, gain: 0.25 });
};
