// A soft pop, short and quiet enough to be heard all day.

export const length = 0.14;
export const level = 0.35;
export const room = 0.05;

export default (track) => {
  track.play('bubble', 'A5');
  track.play('wood', 'E6', { gain: 0.35 });
};
