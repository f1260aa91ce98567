// A small lift as the turn passes on.

export const length = 0.5;
export const level = 0.35;

export default (track) => {
  track.sequence('marimba', 'G4 C5', { step: 0.08 });
};
