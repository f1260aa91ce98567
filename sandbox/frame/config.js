import { merged } from './merge.js';

/** The application's configuration, put together from what each flow adds and what a test lays over it. */
export class Config {
  #parts = [];
  #overrides = new Map();

  /** Adds entries: an object, or a function that is asked for one at each request. */
  add(part) {
    this.#parts.push(typeof part === 'function' ? part : () => part);
  }

  /** The document in force. Flows read their limits here, so that they follow a test's overrides. */
  get current() {
    const document = this.#parts.reduce((sum, part) => merged(sum, part()), {});
    return this.withOverrides('app', document);
  }

  /** `name` is "app", a game's id for its own document, or "<id>/entry" for its entry in the application's. */
  override(name, patch) {
    this.#overrides.set(name, merged(this.#overrides.get(name), patch));
  }

  withOverrides(name, document) {
    return merged(document, this.#overrides.get(name) ?? {});
  }
}
