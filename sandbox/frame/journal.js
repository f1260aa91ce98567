import { Malformed, Refusal } from './errors.js';

/**
 * Whether a request, answer or event is meant by `target`: a path ("/users/me", without "/api"), a method and a path
 * ("PUT /users/me"), an event ("joinTable") or a connection and an event ("Ludo joinTable"). A final "*" matches any
 * rest.
 */
export function matches(target, { channel, name }) {
  const fits = (text) => (target.endsWith('*') ? text.startsWith(target.slice(0, -1)) : text === target);
  return fits(name) || fits(`${channel} ${name}`);
}

const MAX_ENTRIES = 20000;

/** What arrived, what left, and what should never have happened. */
export class Journal {
  received = [];
  sent = [];
  faults = [];
  #clock;

  constructor(clock) {
    this.#clock = clock;
  }

  /** Returns the entry, which may still be added to. */
  note(list, message) {
    if (list.length >= MAX_ENTRIES) list.shift();
    list.push({ ...message, time: this.#clock.now() });
    return list.at(-1);
  }

  /** A flow's own refusal is no fault. A malformed request is the client's, and any other error the sandbox's. */
  faultIfUnexpected(request, error) {
    if (error instanceof Malformed) this.fault(`refused ${request}: ${error.message}`);
    else if (!(error instanceof Refusal)) this.fault(`the sandbox failed on ${request}: ${error.stack}`);
  }

  fault(text) {
    this.faults.push(text);
    console.error(`sandbox: ${text}`);
  }
}
