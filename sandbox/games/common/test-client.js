import { once } from 'node:events';
import { setImmediate } from 'node:timers/promises';
import { io } from 'socket.io-client';

/** A player for the games' own tests, connected to a sandbox in the same process. */
export class Client {
  #sandbox;
  #socket;
  #headers;
  #connection;

  static async connect(sandbox, connection, mobileNo) {
    const client = new Client(sandbox, connection, sandbox.players.named({ mobileNo }));
    await once(client.#socket, 'connect');
    return client;
  }

  constructor(sandbox, connection, player) {
    this.player = player;
    this.#sandbox = sandbox;
    this.#connection = connection;
    this.#headers = { authorization: `Bearer ${sandbox.players.issueToken(player)}` };
    this.#socket = io(`${sandbox.origin}/socket`, {
      path: sandbox.sockets.get(connection).path,
      transports: ['websocket'],
      extraHeaders: this.#headers,
      forceNew: true,
      reconnection: false,
    });
  }

  /** Ends when the sandbox has handled the request. */
  async send(event, data) {
    const { received } = this.#sandbox.journal;
    const before = received.at(-1);
    this.#socket.emit(event, data === undefined ? '' : JSON.stringify(data));
    while (received.at(-1) === before) await setImmediate();
  }

  /** The payload of the latest such event that left on this connection, to whichever player. */
  last(event) {
    const isMeant = ({ channel, name }) => channel === this.#connection && name === event;
    return this.#sandbox.journal.sent.findLast(isMeant)?.body;
  }

  async rest(method, path) {
    return (await fetch(`${this.#sandbox.origin}/api${path}`, { method, headers: this.#headers })).json();
  }
}
