// The last five seconds of the own turn: a tick a second, the last two higher and brighter.

export const length = 5;
export const level = 0.5;

export default (track) => {
  track.sequence('wood', 'D6 D6 D6 F#6 A6', { step: 1, gain: 0.6 });
  track.sequence('bell', '. . . D6 F#6', { step: 1, gain: 0.2 });
};
