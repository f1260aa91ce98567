// A clock ticking.

export const length = 1;
export const level = 0.35;
export const room = 0.08;

export default (track) => {
  track.sequence('wood', 'E6 B5 E6 B5', { step: 0.25 });
};
