// The snake bites: a hiss, then a long slide down.

export const length = 1.3;
export const level = 0.6;
export const room = 0.3;

export default (track) => {
  track.play('whoosh', 'C8', { hold: 0.35, gain: 0.3 });
  track.play('fall', 'G5', { at: 0.3, gain: 0.6 });
  track.sequence('horn', 'E4 C4 A3', { at: 0.4, step: 0.2, gain: 0.25 });
};
