// A hand laid down to declare: a firm tap on the felt and a bright rising chord.

export const length = 0.8;
export const level = 0.5;
export const room = 0.3;

export default (track) => {
  track.play('wood', 'E5', { gain: 0.5 });
  track.sequence('marimba', 'G4 C5 E5 G5', { at: 0.08, step: 0.06, gain: 0.55 });
  track.play('bell', 'C6', { at: 0.3, gain: 0.3, hold: 0.35 });
};
