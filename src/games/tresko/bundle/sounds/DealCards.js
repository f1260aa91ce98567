// One card flicked from the dealer across the felt.

export const length = 0.22;
export const level = 0.45;

export default (track) => {
  track.play('whoosh', 'D6', { hold: 0.1, gain: 0.8 });
  track.play('wood', 'A5', { at: 0.1, gain: 0.3 });
};
