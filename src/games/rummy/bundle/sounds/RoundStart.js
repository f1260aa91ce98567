// Five seconds that count a round in: four soft shuffles of a card and a chord on the start.

export const length = 5;
export const level = 0.55;
export const room = 0.3;

export default (track) => {
  track.sequence('whoosh', 'G6 G6 G6 G6', { step: 1, hold: 0.05, gain: 0.45 });
  track.play('bell', 'D5+F#5+A5', { at: 4, gain: 0.55, hold: 0.6 });
  track.play('wood', 'D6', { at: 4.02, gain: 0.3 });
};
