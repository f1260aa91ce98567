const HOSTILE_TEXT = '<img src="http://127.0.0.1:1/x"><size=99999><color=#zz>{0}%1\u202e../../';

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

/** Every place in `value`, as its holder and its key. */
function placesIn(value) {
  if (value === null || typeof value !== 'object') return [];
  return Object.keys(value).flatMap((key) => [[value, key], ...placesIn(value[key])]);
}

/** Spoils answers and events at random, for the tests that the application survives a faulty server. */
export default function (sandbox) {
  let plan = null;
  let done = [];

  sandbox.wire.addFilter((message) => {
    if (!plan) return;
    if (typeof message.body !== 'object' || Buffer.isBuffer(message.body)) return;
    const { random, chance } = plan;
    // A copy, since the body may be the sandbox's own state.
    const body = JSON.parse(JSON.stringify(message.body));
    const places = placesIn(body);
    if (places.length === 0 || random.next() >= chance) return;

    const isAnswer = message.status !== undefined;
    const harm = random.pick([...Object.keys(HARMS), ...(isAnswer ? ['cutShort'] : ['doubled', 'replayedLate'])]);
    const [holder, key] = random.pick(places);
    if (harm === 'cutShort') {
      const whole = JSON.stringify(body);
      message.body = whole.slice(0, random.integer(0, whole.length - 1));
    } else if (harm === 'doubled' || harm === 'replayedLate') {
      const seconds = harm === 'doubled' ? 0 : random.integer(1, 5);
      sandbox.clock.after(seconds, () => plan && sandbox.sockets.get(message.channel).broadcast(message.name, body));
    } else {
      holder[key] = HARMS[harm](holder[key], random);
      message.body = body;
    }
    done.push(`${message.channel} ${message.name}: ${harm}${harm in HARMS ? ` at ${key}` : ''}`);
  });

  sandbox.control.add('damage', ({ seed, chance }) => {
    plan = { random: sandbox.random.fork(`damage/${seed}`), chance };
    done = [];
  });
  sandbox.control.add('stopDamage', () => {
    plan = null;
    return done;
  });
}
