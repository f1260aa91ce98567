import { matches } from './journal.js';
import { merged } from './merge.js';

/**
 * Everything that arrives or leaves passes here, which is where a test gets to interfere.
 *
 * A message is `{ channel, name, body }`: the method and path of an answer (which also has a `status`), or the
 * connection and name of an event.
 */
export class Wire {
  /** While set, nothing but the control route can be reached. */
  down = false;
  #clock;
  #filters = [];
  #rules = [];
  #held = [];
  #waiting = null;

  constructor(clock) {
    this.#clock = clock;
  }

  /**
   * `filter(message)` sees every outgoing answer and event, and may change its `body` and `status`. It may also return
   * a function, which is handed the delivery to make when it sees fit.
   */
  addFilter(filter) {
    this.#filters.push(filter);
  }

  /** See "intercept" in the README. */
  intercept(rule) {
    this.#rules.push({ ...rule, left: rule.times ?? Infinity });
  }

  /** Ends the rules for `target`, or all of them, and sends what they held back. */
  restore(target) {
    const ends = (rule) => target === undefined || rule.target === target;
    const due = this.#held.filter(({ rule }) => ends(rule));
    this.#rules = this.#rules.filter((rule) => !ends(rule));
    this.#held = this.#held.filter(({ rule }) => !ends(rule));
    for (const { deliver } of due) deliver();
  }

  /** The rule that applies to this message, if any; asking uses it up once. */
  takeRule(message) {
    const rule = this.#rules.findLast(({ target, left }) => left > 0 && matches(target, message));
    if (rule) rule.left--;
    return rule;
  }

  /** Calls `write(message)` now, later or never, as the filters and `rule` have it. */
  send(message, write, rule = this.takeRule(message)) {
    if (rule?.drop) return;
    if (rule?.body !== undefined) message.body = rule.body;
    if (rule?.patch) message.body = merged(message.body, rule.patch);
    let deliver = () => write(message);
    for (const filter of this.#filters) {
      const takeOver = filter(message);
      if (takeOver) {
        const then = deliver;
        deliver = () => takeOver(then);
      }
    }

    if (rule?.hold) this.#held.push({ rule, deliver });
    else if (rule?.delay) this.#clock.after(rule.delay, deliver);
    else deliver();
  }

  /** How many arrivals wait for the next step. */
  get waiting() {
    return this.#waiting?.length ?? 0;
  }

  /** Runs `handle` now or, in lockstep, at the next step. */
  arrive(handle) {
    if (this.#waiting) this.#waiting.push(handle);
    else handle();
  }

  /**
   * Handles what has arrived since the last step. From the first step on, arrivals wait for one: the driver does not
   * report every frame, and a request must not be handled before the clock has caught up with its sender's.
   */
  step() {
    const due = this.#waiting ?? [];
    this.#waiting = [];
    for (const handle of due) handle();
  }
}
