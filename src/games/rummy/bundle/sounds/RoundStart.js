// Five seconds that count a round in: four soft ticks and a bright chord on the start.

export const length = 5;
export const level = 0.55;
export const room = 0.3;

export default (track) => {
  track.sequence('wood', 'E6 E6 E6 E6', { step: 1, gain: 0.7 });
  track.play('bell', 'A5+C#6+E6', { at: 4, gain: 0.6, hold: 0.6 });
  track.play('coin', 'A6', { at: 4.05, gain: 0.35 });
};
