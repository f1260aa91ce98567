// A warning that the turn is running out.

export const length = 0.7;
export const level = 0.45;

export default (track) => {
  track.sequence('marimba', 'A5 F5', { step: 0.14 });
};
