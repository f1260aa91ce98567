// A rising run that opens into a warm chord.

export const length = 2.4;
export const level = 0.55;
export const room = 0.5;

export default (track) => {
  track.play('whoosh', 'A6', { hold: 0.5, gain: 0.15 });
  track.sequence('pluck', 'D4 A4 D5 E5 F#5', { step: 0.085, gain: 0.6 });
  track.play('bell', 'A5+D6', { at: 0.45, gain: 0.5 });
  track.play('pad', 'D3+A3+F#4', { at: 0.25, hold: 1, gain: 0.3 });
  track.play('drum', 'D2', { at: 0.45, gain: 0.6 });
};
