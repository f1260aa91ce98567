/** All times are milliseconds since 1970, all durations seconds. Flows use no other timer and no `Date.now()`. */
class Clock {
  #report;

  constructor(report) {
    this.#report = report;
  }

  /** The time `seconds` from now, as it goes on the wire. */
  iso(seconds = 0) {
    return new Date(this.now() + seconds * 1000).toISOString();
  }

  /** Calls `action` once, `seconds` from now. Returns a timer with `cancel()`. */
  after(seconds, action) {
    return this.schedule(Math.max(0, Math.round(seconds * 1000)), () => {
      try {
        action();
      } catch (error) {
        this.#report(error);
      }
    });
  }

  /** Calls `action` every `seconds`. Returns a timer with `cancel()`. */
  every(seconds, action) {
    let timer;
    const tick = () => {
      timer = this.after(seconds, tick);
      action();
    };
    timer = this.after(seconds, tick);
    return { cancel: () => timer.cancel() };
  }
}

export class RealClock extends Clock {
  now() {
    return Date.now();
  }

  schedule(milliseconds, action) {
    const timeout = setTimeout(action, milliseconds).unref();
    return { cancel: () => clearTimeout(timeout) };
  }

  advanceTo() {
    throw new Error('the clock is real; start the sandbox with --manual-clock');
  }
}

export class ManualClock extends Clock {
  #now = Date.now();
  /** In the order in which they fire. */
  #timers = [];

  now() {
    return this.#now;
  }

  get nextTimer() {
    return this.#timers[0]?.due ?? null;
  }

  schedule(milliseconds, action) {
    const timer = { due: this.#now + milliseconds, action };
    this.#timers.splice(this.#timers.findLastIndex(({ due }) => due <= timer.due) + 1, 0, timer);
    return { cancel: () => (this.#timers = this.#timers.filter((other) => other !== timer)) };
  }

  /** Each timer on the way sees the time that it was set for. */
  advanceTo(time) {
    while (this.#timers[0]?.due <= time) {
      const { due, action } = this.#timers.shift();
      this.#now = due;
      action();
    }
    this.#now = Math.max(this.#now, time);
  }
}
