// Every seat's boot sliding into the pot: a run of chips clinking together.

export const length = 0.8;
export const level = 0.5;
export const room = 0.2;

export default (track) => {
  track.sequence('coin', 'E6 G6 D6 A6 F6', { step: 0.09, gain: 0.45 });
  track.play('whoosh', 'C6', { hold: 0.2, gain: 0.3 });
};
