// The last seconds of a turn: a clock that ticks faster and a warning bell on each second.

export const length = 5;
export const level = 0.4;
export const room = 0.08;

export default (track) => {
  track.sequence('wood', 'E6 B5 E6 B5 E6 B5 E6 B5 E6 B5', { step: 0.5 });
  track.sequence('bell', 'A5 . A5 . A5 . A5 . A5 .', { step: 0.5, gain: 0.18 });
};
