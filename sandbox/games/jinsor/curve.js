/** How fast the multiplier grows: it is e^(Growth × seconds of flight). */
export const Growth = 0.1;
/** No round crashes before cash-out has opened on the client, about a second into the flight. */
export const SafeSeconds = 1.5;
/** The highest crash that chance gives. */
export const HighestCrash = 100;

const toHundredths = (value) => Math.floor(value * 100 + 1e-9) / 100;

/** The multiplier after `seconds` of flight, cut to two decimals as it goes on the wire. */
export const multiplierAt = (seconds) => toHundredths(Math.exp(Growth * Math.max(0, seconds)));

export const LowestCrash = Math.ceil(Math.exp(Growth * SafeSeconds) * 100) / 100;

/**
 * A crash point from a draw `u` in [0, 1): LowestCrash / (1 − 0.99 u), cut to two decimals. Half of the rounds crash
 * below twice the lowest, and one in a hundred reaches the highest.
 */
export function crashPoint(u) {
  return Math.min(HighestCrash, Math.max(LowestCrash, toHundredths(LowestCrash / (1 - 0.99 * u))));
}

/** A crash that a test asks for, never below what the flight must last. */
export const allowedCrash = (value) => Math.min(HighestCrash, Math.max(LowestCrash, toHundredths(value)));
