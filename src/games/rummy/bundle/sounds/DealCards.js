// One card sliding off the deck onto the felt.

export const length = 0.22;
export const level = 0.45;

export default (track) => {
  track.play('whoosh', 'C6', { hold: 0.12, gain: 0.8 });
  track.play('wood', 'G5', { at: 0.11, gain: 0.35 });
};
