// A side show is asked for: a questioning rise.

export const length = 0.9;
export const level = 0.5;
export const room = 0.3;

export default (track) => {
  track.sequence('marimba', 'A4 D5 F#5', { step: 0.12, gain: 0.6 });
  track.play('bell', 'B5', { at: 0.36, gain: 0.35, hold: 0.4 });
};
