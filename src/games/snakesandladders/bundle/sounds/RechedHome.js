// A pawn reaches tile 100: a bright chord of bells.

export const length = 1.2;
export const level = 0.55;
export const room = 0.4;

export default (track) => {
  track.sequence('bell', 'C6 E6 G6', { step: 0.08, gain: 0.5 });
  track.play('bell', 'C7', { at: 0.28, gain: 0.45 });
};
