import { createHash } from 'node:crypto';

/** Repeatable chance: the same seed gives the same dice. */
export class Random {
  #seed;
  #draws = 0;

  constructor(seed) {
    this.#seed = seed;
  }

  /** A stream of its own, so that what one flow draws does not change another's luck. */
  fork(name) {
    return new Random(`${this.#seed}/${name}`);
  }

  /** From 0 up to, but not including, 1. */
  next() {
    return createHash('sha256').update(`${this.#seed}#${this.#draws++}`).digest().readUInt32BE() / 2 ** 32;
  }

  /** A whole number from `min` to `max`, both included. */
  integer(min, max) {
    return min + Math.floor(this.next() * (max - min + 1));
  }

  pick(list) {
    return list[this.integer(0, list.length - 1)];
  }

  shuffled(list) {
    const left = [...list];
    return list.map(() => left.splice(this.integer(0, left.length - 1), 1)[0]);
  }

  /** An identifier of hexadecimal digits. */
  id(length = 24) {
    return Array.from({ length }, () => this.integer(0, 15).toString(16)).join('');
  }
}
