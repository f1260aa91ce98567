// The match is lost: a few notes that fall away.

export const length = 1.8;
export const level = 0.6;
export const room = 0.35;

export default (track) => {
  track.sequence('horn', 'G4 F4 E4', { step: 0.28, gain: 0.35 });
  track.play('horn', 'C4', { at: 0.84, hold: 0.6, gain: 0.35 });
};
