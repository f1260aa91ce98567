// The open pile riffled back into the deck: a run of quick soft flicks.

export const length = 0.9;
export const level = 0.45;

export default (track) => {
  for (let flick = 0; flick < 12; ++flick)
    track.play('whoosh', flick % 2 ? 'D6' : 'G6', { at: flick * 0.06, hold: 0.04, gain: 0.35 });
  track.play('wood', 'C5', { at: 0.78, gain: 0.3 });
};
