// The last five seconds of the own turn, a tick each second, higher at the end.

export const length = 5;
export const level = 0.5;

export default (track) => {
  track.sequence('marimba', 'A5 A5 A5 C6 E6', { step: 1, gain: 0.7 });
  track.sequence('wood', 'E6 E6 E6 E6 E6', { at: 0.5, step: 1, gain: 0.25 });
};
