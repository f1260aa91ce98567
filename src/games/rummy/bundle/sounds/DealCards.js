// A card of the hand flicked off the deck: a short brush and a soft tap where it lands.

export const length = 0.2;
export const level = 0.45;

export default (track) => {
  track.play('whoosh', 'D6', { hold: 0.1, gain: 0.75 });
  track.play('wood', 'A5', { at: 0.1, gain: 0.3 });
};
