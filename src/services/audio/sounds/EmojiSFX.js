// Three bubbles.

export const length = 0.45;
export const level = 0.4;

export default (track) => {
  track.sequence('bubble', 'E5 A5 E6', { step: 0.065 });
};
