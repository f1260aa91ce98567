// The hands open on their numbers.

export const length = 0.5;
export const level = 0.55;
export const room = 0.2;

export default (track) => {
  track.play('whoosh', 'C6', { gain: 0.25, hold: 0.15 });
  track.play('marimba', 'A5', { at: 0.08, gain: 0.5 });
};
