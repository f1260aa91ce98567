// The win: a fanfare of horns over bells.

export const length = 2.4;
export const level = 0.7;
export const room = 0.4;

export default (track) => {
  track.sequence('horn', 'C5 E5 G5 C6', { step: 0.15, gain: 0.45 });
  track.play('horn', 'C5+E5+G5+C6', { at: 0.6, hold: 0.9, gain: 0.35 });
  track.sequence('bell', 'G6 C7 E7', { at: 0.6, step: 0.12, gain: 0.3 });
  track.play('drum', 'C2', { at: 0.6, gain: 0.5 });
};
