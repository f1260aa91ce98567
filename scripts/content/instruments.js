// The instruments of the sound recipes. Each takes a note ({ frequency, hold, sampleRate, random }) and gives its
// length in seconds and a function from time to sample, which is called in order.

const TAU = 2 * Math.PI;
/** After this many time constants a decay is 60 dB down. */
const DECAY_TAIL = 7;

const rise = (time, attack) => Math.min(1, time / attack);

/** A body that is struck and rings out; each partial is [frequency ratio, gain, decay time]. */
function struck(partials, attack = 0.002) {
  return ({ frequency, sampleRate }) => {
    const audible = partials.filter(([ratio]) => ratio * frequency < sampleRate / 2);
    return {
      length: DECAY_TAIL * Math.max(...partials.map(([, , decay]) => decay)),
      sample(time) {
        let sum = 0;
        for (const [ratio, gain, decay] of audible)
          sum += gain * Math.exp(-time / decay) * Math.sin(TAU * frequency * ratio * time);
        return sum * rise(time, attack);
      },
    };
  };
}

/** A tone that is held. A slightly detuned twin makes it wide. */
function held(harmonics, { attack, release, detune }) {
  return ({ frequency, hold }) => ({
    length: hold + release,
    sample(time) {
      let sum = 0;
      for (let index = 0; index < harmonics.length; index++) {
        const phase = TAU * frequency * (index + 1) * time;
        sum += harmonics[index] * (Math.sin(phase) + 0.5 * Math.sin(phase * (1 + detune)));
      }
      const fall = 1 - Math.max(0, time - hold) / release;
      return 0.5 * sum * rise(time, attack) * fall * fall;
    },
  });
}

/** A tone that glides from `from` times its frequency to the frequency itself while it dies away. */
function gliding({ from, glide, decay }) {
  return ({ frequency }) => ({
    length: DECAY_TAIL * decay,
    sample(time) {
      const phase = TAU * frequency * (time + (from - 1) * glide * (1 - Math.exp(-time / glide)));
      return (Math.sin(phase) + 0.15 * Math.sin(2 * phase)) * Math.exp(-time / decay) * rise(time, 0.002);
    },
  });
}

/** Noise through a band-pass filter at the note's frequency. `shape` gives the envelope from time and hold. */
function noise({ width, length, shape }) {
  return ({ frequency, hold, sampleRate, random }) => {
    const tuning = 2 * Math.sin((Math.PI * Math.min(frequency, sampleRate / 6)) / sampleRate);
    let low = 0;
    let band = 0;
    return {
      length: length ?? hold,
      sample(time) {
        low += tuning * band;
        band += tuning * (2 * random() - 1 - low - width * band);
        return band * shape(time, hold);
      },
    };
  };
}

// prettier-ignore
export const instruments = {
  marimba: struck([[1, 1, 0.16], [4, 0.28, 0.04], [9.9, 0.06, 0.012]]),
  bell: struck([[1, 1, 0.38], [2, 0.35, 0.24], [3.01, 0.16, 0.13], [4.2, 0.08, 0.07], [5.43, 0.04, 0.04]]),
  pluck: struck([[1, 1, 0.3], [2, 0.5, 0.18], [3, 0.3, 0.11], [4, 0.16, 0.07], [5, 0.08, 0.045]], 0.003),
  bass: struck([[1, 1, 0.3], [2, 0.5, 0.18], [3, 0.2, 0.09]], 0.008),
  wood: struck([[1, 1, 0.018], [1.58, 0.5, 0.011], [2.7, 0.3, 0.006]], 0.0005),
  coin: struck([[1, 1, 0.08], [2.32, 0.5, 0.05], [3.9, 0.25, 0.025]], 0.0005),
  pad: held([1, 0.3, 0.1], { attack: 0.35, release: 0.7, detune: 0.004 }),
  horn: held([1, 0.6, 0.4, 0.22, 0.12, 0.05], { attack: 0.025, release: 0.22, detune: 0.003 }),
  drum: gliding({ from: 2.2, glide: 0.02, decay: 0.07 }),
  bubble: gliding({ from: 0.45, glide: 0.025, decay: 0.035 }),
  fall: gliding({ from: 5, glide: 0.13, decay: 0.16 }),
  shaker: noise({ width: 0.9, length: 0.12, shape: (time) => rise(time, 0.006) * Math.exp(-time / 0.018) }),
  whoosh: noise({ width: 0.6, shape: (time, hold) => Math.sin((Math.PI * time) / hold) ** 2 }),
};
