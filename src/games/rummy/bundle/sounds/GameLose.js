// A gentle falling phrase for a game that was lost.

export const length = 1.8;
export const level = 0.5;
export const room = 0.35;

export default (track) => {
  track.sequence('marimba', 'E5 D5 C5 A4', { step: 0.22, gain: 0.55 });
  track.play('pad', 'A3+C4+E4', { at: 0.66, gain: 0.25, hold: 1 });
};
