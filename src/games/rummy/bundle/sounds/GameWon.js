// A round won at the table: a rising run on the marimba and a bright held chord with a shower of coins.

export const length = 2.2;
export const level = 0.6;
export const room = 0.4;

export default (track) => {
  track.sequence('marimba', 'D5 F#5 A5 D6', { step: 0.13, gain: 0.55 });
  track.play('horn', 'D5+F#5+A5+D6', { at: 0.6, gain: 0.45, hold: 1.1 });
  track.sequence('coin', 'A6 D7 F#7 A7', { at: 0.6, step: 0.08, gain: 0.3 });
};
