import { matches } from '../frame/journal.js';

const HOSTILE_TEXT = '<img src="http://127.0.0.1:1/x"><size=99999><color=#zz>{0}%1\u202e../../';
/** How long a swapped event waits for the one that should have come after it. */
const SWAP_SECONDS = 3;

/** What a value may become; `undefined` takes its key away. */
const HARMS = {
  missing: () => undefined,
  null: () => null,
  wrongType: (value, random) => random.pick([[], {}, true, 7, 'text'].filter((other) => typeof other !== typeof value)),
  unknownId: (value, random) => (typeof value === 'number' ? 987654 : random.id()),
  outOfRange: (_, random) => random.pick([-1, 0, 2 ** 31 - 1, -(2 ** 31), 1e18, 1e300]),
  hugeText: () => 'W'.repeat(20000),
  hostileText: () => HOSTILE_TEXT,
};

/** Every place in `value`, as its holder and its key. The rows of a list are alike, so `firstRows` enters only one. */
function placesIn(value, firstRows = false) {
  if (value === null || typeof value !== 'object') return [];
  const keys = Array.isArray(value) && firstRows ? Object.keys(value).slice(0, 1) : Object.keys(value);
  return keys.flatMap((key) => [[value, key], ...placesIn(value[key], firstRows)]);
}

function isSpoilable(message) {
  return typeof message.body === 'object' && message.body !== null && !Buffer.isBuffer(message.body);
}

/**
 * Spoils answers and events, for the tests that the application survives a faulty server: at random (`damage`), or
 * one key of one message (`damageKey`), so that a test can go through a message's keys in turn.
 */
export default function (sandbox) {
  let plan = null;
  let done = [];
  /** Swapped events, by connection, each waiting for the next event there. */
  let held = new Map();

  const release = (channel) => {
    const waiting = held.get(channel);
    held.delete(channel);
    waiting?.();
  };
  const note = (message, harm, key) =>
    done.push(`${message.channel} ${message.name}: ${harm}${key ? ` at ${key}` : ''}`);

  const spoilAtRandom = (message) => {
    const { random, chance } = plan;
    // A copy, since the body may be the sandbox's own state.
    const body = JSON.parse(JSON.stringify(message.body));
    const places = placesIn(body);
    if (places.length === 0 || random.next() >= chance) return undefined;

    const isAnswer = message.status !== undefined;
    const harm = random.pick([
      ...Object.keys(HARMS),
      ...(isAnswer ? ['cutShort'] : ['doubled', 'replayedLate', 'swapped']),
    ]);
    const [holder, key] = random.pick(places);
    if (harm === 'cutShort') {
      const whole = JSON.stringify(body);
      message.body = whole.slice(0, random.integer(0, whole.length - 1));
    } else if (harm === 'doubled' || harm === 'replayedLate') {
      const seconds = harm === 'doubled' ? 0 : random.integer(1, 5);
      sandbox.clock.after(seconds, () => plan && sandbox.sockets.get(message.channel).broadcast(message.name, body));
    } else if (harm === 'swapped') {
      note(message, harm);
      return (deliver) => {
        held.set(message.channel, deliver);
        sandbox.clock.after(SWAP_SECONDS, () => held.get(message.channel) === deliver && release(message.channel));
      };
    } else {
      holder[key] = HARMS[harm](holder[key], random);
      message.body = body;
    }
    note(message, harm, harm in HARMS ? key : undefined);
    return undefined;
  };

  const spoilKey = (message) => {
    const keyed = plan.keyed;
    if (keyed.places !== null || !matches(keyed.target, message)) return;
    const body = JSON.parse(JSON.stringify(message.body));
    const places = placesIn(body, true);
    keyed.places = places.length;
    if (keyed.index >= places.length) return;
    const [holder, key] = places[keyed.index];
    holder[key] = HARMS[keyed.harm](holder[key], plan.random);
    message.body = body;
    note(message, keyed.harm, key);
  };

  sandbox.wire.addFilter((message) => {
    if (!plan || !isSpoilable(message)) return undefined;
    // The event that a swapped one waits for goes first, and unharmed.
    if (message.status === undefined && held.has(message.channel)) {
      return (deliver) => {
        deliver();
        release(message.channel);
      };
    }
    if (plan.keyed) return spoilKey(message);
    return spoilAtRandom(message);
  });

  sandbox.control.add('damage', ({ seed, chance }) => {
    plan = { random: sandbox.random.fork(`damage/${seed}`), chance };
    done = [];
  });
  // `index` counts the places of the message depth first, and `places` in the answer to `stopDamage` says how many
  // there were, so that a test knows when it has been through them all.
  sandbox.control.add('damageKey', ({ target, index, harm }) => {
    if (!(harm in HARMS)) throw new Error(`No harm called ${harm}`);
    plan = { random: sandbox.random.fork(`damage/${target}/${index}`), keyed: { target, index, harm, places: null } };
    done = [];
  });
  sandbox.control.add('stopDamage', () => {
    const places = plan?.keyed?.places ?? null;
    plan = null;
    const waiting = [...held.keys()];
    waiting.forEach(release);
    held = new Map();
    return { harms: done, places };
  });
}
