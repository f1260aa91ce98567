// The side show is refused: a falling pair of notes.

export const length = 0.7;
export const level = 0.5;
export const room = 0.2;

export default (track) => {
  track.sequence('marimba', 'E5 B4', { step: 0.16, gain: 0.6 });
  track.play('fall', 'E4', { at: 0.3, gain: 0.3 });
};
