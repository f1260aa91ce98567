// A trick swept up by its winner: a quick rising sweep and a chime.

export const length = 0.7;
export const level = 0.5;
export const room = 0.25;

export default (track) => {
  track.play('whoosh', 'C6', { hold: 0.25, gain: 0.6 });
  track.sequence('marimba', 'C5 E5 G5', { at: 0.12, step: 0.07, gain: 0.6 });
  track.play('bell', 'C6', { at: 0.33, gain: 0.35, hold: 0.3 });
};
