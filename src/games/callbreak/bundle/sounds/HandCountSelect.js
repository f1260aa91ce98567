// A bid shown at a seat.

export const length = 0.35;
export const level = 0.5;

export default (track) => {
  track.sequence('pluck', 'E5 A5', { step: 0.08, gain: 0.7 });
};
