// A six: a rising run of coins and the crowd's roar.

export const length = 1.8;
export const level = 0.65;
export const room = 0.4;

export default (track) => {
  track.sequence('coin', 'D6 F#6 A6 D7', { step: 0.07, gain: 0.35 });
  track.play('horn', 'D5+A5+D6', { at: 0.3, gain: 0.4, hold: 0.7 });
  track.play('whoosh', 'C6', { at: 0.2, gain: 0.35, hold: 1.3 });
};
