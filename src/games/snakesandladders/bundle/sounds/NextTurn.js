// The turn passes: two soft rising notes.

export const length = 0.5;
export const level = 0.45;
export const room = 0.2;

export default (track) => {
  track.sequence('marimba', 'C6 G6', { step: 0.09, gain: 0.7 });
};
