// A bright fanfare for the winner.

export const length = 2.2;
export const level = 0.6;
export const room = 0.4;

export default (track) => {
  track.sequence('horn', 'C5 E5 G5 C6', { step: 0.16, gain: 0.55 });
  track.play('horn', 'C5+E5+G5+C6', { at: 0.7, gain: 0.5, hold: 1 });
  track.sequence('coin', 'G6 C7 E7', { at: 0.7, step: 0.09, gain: 0.3 });
  track.play('drum', 'C2', { at: 0.7, gain: 0.4 });
};
