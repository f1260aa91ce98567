import { readFileSync, statSync } from 'node:fs';
import { STATUS_CODES } from 'node:http';
import { createRequire } from 'node:module';
import { basename, extname, join } from 'node:path';
import express from 'express';
import { Malformed, Refusal } from './errors.js';
import { check, parseJson } from './shape.js';

const MAX_BODY_BYTES = 20_000_000;

/** What a route returns when its answer is not JSON with the usual status. */
export class Answer {
  /** `type` is a file extension or a media type. */
  constructor(body, type = 'txt', status = 200) {
    Object.assign(this, { body, type, status });
  }

  /** The file `name` directly inside `folder`. */
  static file(folder, name) {
    const path = join(folder, basename(name));
    if (!statSync(path, { throwIfNoEntry: false })?.isFile()) throw new Refusal(404, `There is no file ${name}`);
    return new Answer(readFileSync(path), extname(name) || 'bin');
  }
}

/** Few runs see an upload, so its parser is loaded when the first one comes. */
function readMultipart(request, response, next) {
  if (!request.is('multipart/form-data')) return next();
  const multer = createRequire(import.meta.url)('multer');
  multer({ limits: { fileSize: MAX_BODY_BYTES } }).any()(request, response, next);
}

/** The HTTP side: checks each request against its route, and sends each answer over the wire. */
export class Http {
  #sandbox;
  #app = express();
  #router = express.Router({ caseSensitive: true, strict: true });
  #unanswered = new Set();
  #errorCount = 0;

  constructor(sandbox) {
    this.#sandbox = sandbox;
    this.#app.use(express.text({ type: (request) => !request.is('multipart'), limit: MAX_BODY_BYTES }));
    this.#app.use(readMultipart, this.#router);
    this.#app.use((request, response) =>
      this.#serve(request, response, () => {
        if (request.path.startsWith('/api/')) throw new Malformed('there is no such route', 404);
        throw new Refusal(404, 'There is no such page');
      }),
    );
    this.#app.use((error, request, response, _next) =>
      this.#serve(request, response, () => {
        throw error.code === 'ECONNABORTED' ? new Refusal(400, error.message) : new Malformed(error.message);
      }),
    );
  }

  /** The requests that were handled, but whose answer a rule keeps back from a client that still waits. */
  get withheld() {
    return this.#unanswered.size;
  }

  /**
   * `get`, `post`, `put`, `patch` and `delete`, each `(path, [expected], handler)`.
   *
   * `expected` gives the shapes of the JSON `body`, of the `query` and of a multipart `form`; a part without a shape
   * must be empty. The handler takes `{ player, body, query, params, files }` and returns the JSON to answer with, or
   * an `Answer`, or throws a `Refusal`. In a form, a file counts as the field `{ filename, type, size }`.
   */
  routes(prefix, defaults) {
    const route = (method) => (path, expected, handler) => {
      if (!handler) [expected, handler] = [{}, expected];
      this.#router[method](prefix + path, (request, response) =>
        this.#serve(request, response, (entry) => handler(this.#read(request, { ...defaults, ...expected }, entry))),
      );
    };
    return Object.fromEntries(['get', 'post', 'put', 'patch', 'delete'].map((method) => [method, route(method)]));
  }

  handle(request, response) {
    if (this.#sandbox.wire.down) request.socket.destroy();
    else this.#app(request, response);
  }

  #serve(request, response, respond) {
    const { wire, journal } = this.#sandbox;
    const address = { channel: request.method, name: request.path.replace(/^\/api(?=\/)/, '') };
    const serve = () => {
      const { query, headers } = request;
      const entry = journal.note(journal.received, { ...address, query, headers, body: describeBody(request) });
      const rule = wire.takeRule(address) ?? null;
      const answer = rule?.status
        ? this.#errorAnswer(rule.status, rule.message ?? STATUS_CODES[rule.status])
        : this.#answer(address, () => respond(entry));

      if (!request.socket.destroyed) this.#unanswered.add(response);
      response.on('close', () => this.#unanswered.delete(response));
      wire.send({ ...address, ...answer }, (message) => this.#write(response, message, rule?.cut), rule);
    };
    // Pages are fetched by the web view, which no driver keeps in step.
    if (request.path.startsWith('/pages/')) serve();
    else wire.arrive(serve);
  }

  #read(request, expected, entry) {
    const player = this.#sandbox.players.fromAuthorization(request.headers.authorization);
    if (!expected.public && !player) throw new Refusal(401, 'Unauthorized');
    if (expected.public && request.headers.authorization) throw new Malformed('a token was sent where none belongs');

    // Builds that may pass through maintenance add "key" to every address.
    const { key: _, ...query } = request.query;
    check(query, expected.query ?? {}, 'request/query');
    if (expected.form) {
      if (!request.is('multipart/form-data')) throw new Malformed('request/body must be a multipart form');
      check(entry.body, expected.form, 'request/body');
    } else if (expected.body) {
      if (!request.is('json')) throw new Malformed('request/body must be sent as application/json');
      check(parseJson(request.body, 'request/body'), expected.body, 'request/body');
    } else if (request.body) {
      throw new Malformed('request/body must be empty');
    }
    return { player, query, body: structuredClone(entry.body), params: request.params, files: request.files ?? [] };
  }

  #answer({ channel, name }, respond) {
    try {
      const result = respond() ?? {};
      if (result instanceof Answer) return result;
      return new Answer(structuredClone(result), 'json', channel === 'POST' ? 201 : 200);
    } catch (error) {
      this.#sandbox.journal.faultIfUnexpected(`${channel} ${name}`, error);
      return this.#errorAnswer(error.status ?? 500, error.message);
    }
  }

  #errorAnswer(status, message) {
    const body = { statusCode: status, message, error: STATUS_CODES[status], corId: `rest-${++this.#errorCount}` };
    return new Answer(body, 'json', status);
  }

  #write(response, { channel, name, status, type, body }, cut) {
    const { journal } = this.#sandbox;
    const isBinary = Buffer.isBuffer(body);
    const bytes = isBinary ? body : Buffer.from(typeof body === 'string' ? body : JSON.stringify(body));
    journal.note(journal.sent, { channel, name, status, body: isBinary ? null : body });
    this.#unanswered.delete(response);

    response.status(status).type(type).set('Content-Length', bytes.length);
    if (!cut) return response.end(bytes);
    response.write(bytes.subarray(0, bytes.length >> 1), () => response.socket?.end());
  }
}

/** The body as a test wants to see it: parsed if it is JSON, and a form as an object. */
function describeBody({ body, files }) {
  if (files) {
    const describe = (file) => [file.fieldname, { filename: file.originalname, type: file.mimetype, size: file.size }];
    return { ...body, ...Object.fromEntries(files.map(describe)) };
  }
  try {
    return JSON.parse(body);
  } catch {
    return body || null;
  }
}
