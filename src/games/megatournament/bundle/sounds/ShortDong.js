// The gong that opens a match.

export const length = 1.8;
export const level = 0.6;
export const room = 0.4;

export default (track) => {
  track.play('bell', 'C4+G4');
  track.play('bell', 'C5', { gain: 0.4 });
  track.play('drum', 'C2', { gain: 0.7 });
};
