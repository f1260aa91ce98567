// The side show is taken: the two hands meet with a bright major chime.

export const length = 0.9;
export const level = 0.5;
export const room = 0.3;

export default (track) => {
  track.play('whoosh', 'C6', { hold: 0.2, gain: 0.4 });
  track.play('bell', 'D5+F#5+A5', { at: 0.18, gain: 0.5, hold: 0.5 });
};
