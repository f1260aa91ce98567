// A player's bet, said aloud by the bubble over the seat: a short pop.

export const length = 0.35;
export const level = 0.45;

export default (track) => {
  track.play('bubble', 'G5', { gain: 0.6 });
  track.play('coin', 'D6', { at: 0.06, gain: 0.25 });
};
