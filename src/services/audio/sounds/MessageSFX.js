// Two rising chimes.

export const length = 0.8;
export const level = 0.4;

export default (track) => {
  track.sequence('marimba', 'A5 D6', { step: 0.09 });
  track.play('bell', 'D6', { at: 0.09, gain: 0.3 });
};
