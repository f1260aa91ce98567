import { text } from 'node:stream/consumers';

/** POST /control/<action> with the arguments as a JSON object. Answers `{ result }`, or 400 and `{ error }`. */
export class Control {
  #actions = new Map();

  /** `action(args)` may return anything that can be JSON, or a promise of it. */
  add(name, action) {
    if (this.#actions.has(name)) throw new Error(`the control action '${name}' is defined twice`);
    this.#actions.set(name, action);
  }

  run(name, args = {}) {
    const action = this.#actions.get(name);
    if (!action) throw new Error(`there is no action '${name}'; there are ${[...this.#actions.keys()].join(', ')}`);
    return action(args);
  }

  async handle(request, response) {
    let answer;
    try {
      // Browsers name the page that asks, and no page has any business here.
      if (request.method !== 'POST' || request.headers.origin) throw new Error('use POST, and not from a web page');
      const args = JSON.parse((await text(request)) || '{}');
      answer = JSON.stringify({ result: (await this.run(request.url.slice('/control/'.length), args)) ?? null });
    } catch (error) {
      response.statusCode = 400;
      answer = JSON.stringify({ error: error.message });
    }
    response.setHeader('Content-Type', 'application/json').end(answer);
  }
}
