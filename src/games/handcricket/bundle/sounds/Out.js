// The stumps are hit: a crack of wood, a drum and a falling horn.

export const length = 1.2;
export const level = 0.7;
export const room = 0.3;

export default (track) => {
  track.play('wood', 'C5', { gain: 0.8 });
  track.play('wood', 'G4', { at: 0.05, gain: 0.6 });
  track.play('drum', 'C2', { at: 0.02, gain: 0.6 });
  track.sequence('horn', 'A4 F4 D4', { at: 0.15, step: 0.16, gain: 0.35 });
};
