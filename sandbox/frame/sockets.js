import { createServer } from 'node:http';
import { Server } from 'socket.io';
import { Malformed, Refusal } from './errors.js';
import { check, parseJson } from './shape.js';

export const SHELL = 'ZidureZizuv';
const CONNECTION_IDS = [
  SHELL,
  'Ludo',
  'Tresko',
  'Callbreak',
  'SnakesAndLadders',
  'ZizeDureVuzavorive',
  'Rummy',
  'Jinsor',
  'HandCricket',
];
const NAMESPACE = '/socket';

/** One of the nine Socket.IO servers. */
class SocketServer {
  /** While set, handshakes are turned away. */
  refusing = false;
  /** Every message that has left, heartbeats aside. */
  messagesSent = 0;
  /** The same, for each player. */
  #messagesTo = new Map();
  #sandbox;
  #io;
  /** Never listens: the sandbox's one port hands it the upgrades on its path. */
  #host = createServer();
  #handlers = new Map();
  #connectHandlers = [];
  #disconnectHandlers = [];
  #exceptionCount = 0;

  constructor(sandbox, id) {
    this.#sandbox = sandbox;
    this.id = id;
    this.path = `/sockets/${id}/`;
  }

  /**
   * Handles a request, which must have the given shape. The handler takes `{ player, data, reply }`, where
   * `reply(event, payload)` answers on the same connection, and may throw a `Refusal`.
   */
  on(event, shape, handler) {
    this.#handlers.set(event, { shape, handler });
  }

  /** `handler({ player, reply })` runs after "serverTime" has been sent. */
  onConnect(handler) {
    this.#connectHandlers.push(handler);
  }

  onDisconnect(handler) {
    this.#disconnectHandlers.push(handler);
  }

  /** Sends to a player or a list of them. Those who are not connected, bots too, miss it. */
  emit(players, event, payload) {
    const receivers = [players].flat();
    for (const socket of this.#sockets) if (receivers.includes(socket.data.player)) this.#send(socket, event, payload);
  }

  broadcast(event, payload) {
    for (const socket of this.#sockets) this.#send(socket, event, payload);
  }

  get connectedPlayers() {
    return this.#sockets.map((socket) => socket.data.player);
  }

  /** The open WebSockets, whether or not their handshake has ended. */
  get transports() {
    return Object.values(this.#io?.engine.clients ?? {});
  }

  /** Those of one player, or all when no player is named. */
  transportsOf(player) {
    return this.transports.filter((transport) => !player || this.#ownerOf(transport) === player);
  }

  messagesSentTo(player) {
    return player ? (this.#messagesTo.get(player) ?? 0) : this.messagesSent;
  }

  /** Cuts the connections as a lost network would, so that clients come back by themselves. */
  drop() {
    for (const transport of this.transports) {
      transport.request.socket.destroy();
      transport.close(true);
    }
  }

  upgrade(request, socket, head) {
    this.#io ??= this.#start();
    this.#host.emit('upgrade', request, socket, head);
  }

  /** The player whose token opened it, which the handshake checks later. */
  #ownerOf(transport) {
    return this.#sandbox.players.fromAuthorization(transport.request.headers.authorization);
  }

  get #sockets() {
    return [...(this.#io?.of(NAMESPACE).sockets.values() ?? [])];
  }

  #start() {
    const { players, wire } = this.#sandbox;
    const io = new Server(this.#host, { path: this.path, transports: ['websocket'], serveClient: false });
    io.engine.on('connection', (transport) => {
      const owner = this.#ownerOf(transport);
      transport.on('packetCreate', ({ type }) => {
        if (type !== 'message') return;
        this.messagesSent++;
        if (owner) this.#messagesTo.set(owner, (this.#messagesTo.get(owner) ?? 0) + 1);
      });
    });
    for (const name of ['/', NAMESPACE]) {
      io.of(name).use((socket, next) => {
        socket.data.player = players.fromAuthorization(socket.handshake.headers.authorization);
        wire.arrive(() => next(socket.data.player ? undefined : new Error('Unauthorized')));
      });
    }
    // Clients send each request on both namespaces; the copy on the root one is only noted.
    io.on('connection', (socket) => socket.onAny((event, ...args) => this.#note(`${this.id}/`, `/${event}`, args)));
    io.of(NAMESPACE).on('connection', (socket) => this.#welcome(socket));
    return io;
  }

  #welcome(socket) {
    const { clock, journal, wire } = this.#sandbox;
    const caller = { player: socket.data.player, reply: (event, payload) => this.#send(socket, event, payload) };
    const tell = (handlers, event) => handlers.forEach((handler) => this.#guard(socket, event, () => handler(caller)));

    socket.onAny((event, ...args) => wire.arrive(() => this.#receive(socket, caller, event, args)));
    socket.on('disconnect', () => wire.arrive(() => tell(this.#disconnectHandlers, 'disconnect')));
    journal.note(journal.received, { channel: this.id, name: 'connect', headers: socket.handshake.headers });
    caller.reply('serverTime', { time: clock.iso() });
    tell(this.#connectHandlers, 'connect');
  }

  #note(channel, name, [text]) {
    const { journal } = this.#sandbox;
    const entry = journal.note(journal.received, { channel, name, body: text });
    try {
      entry.body = JSON.parse(text);
    } catch {
      // Kept as it came, for the test to see.
    }
  }

  #receive(socket, caller, event, args) {
    this.#note(this.id, event, args);
    const rule = this.#sandbox.wire.takeRule({ channel: this.id, name: event });
    if (rule?.drop) return;
    this.#guard(socket, event, () => {
      if (rule?.status) throw new Refusal(rule.status, rule.message ?? 'Refused');
      const route = this.#handlers.get(event);
      if (!route) throw new Malformed('there is no such request', 404);
      if (args.length !== 1 || typeof args[0] !== 'string') throw new Malformed('it must carry one JSON string');
      const data = args[0] === '' ? undefined : parseJson(args[0], 'request');
      check(data, route.shape, 'request');
      route.handler({ ...caller, data });
    });
  }

  #guard(socket, cause, action) {
    try {
      action();
    } catch (error) {
      this.#sandbox.journal.faultIfUnexpected(`${this.id} ${cause}`, error);
      const corId = `socket-${++this.#exceptionCount}`;
      const { status: code = 500, message, details } = error;
      this.#send(socket, 'exception', { code, message, corId, tableId: null, cause, ...details });
    }
  }

  #send(socket, event, payload = {}) {
    const { journal, wire } = this.#sandbox;
    // A copy, since an event that is held back must not show what the table has become meanwhile.
    wire.send({ channel: this.id, name: event, body: JSON.parse(JSON.stringify(payload)) }, (message) => {
      journal.note(journal.sent, message);
      socket.emit(event, message.body);
    });
  }
}

export class Sockets {
  #wire;

  constructor(sandbox) {
    this.#wire = sandbox.wire;
    this.all = CONNECTION_IDS.map((id) => new SocketServer(sandbox, id));
    this.shell = this.get(SHELL);
  }

  get(id) {
    const server = this.all.find((candidate) => candidate.id === id);
    if (!server) throw new Error(`there is no connection '${id}'; there are ${CONNECTION_IDS.join(', ')}`);
    return server;
  }

  dropAll() {
    for (const server of this.all) server.drop();
  }

  upgrade(request, socket, head) {
    const server = this.all.find(({ path }) => request.url.startsWith(path));
    if (server && !server.refusing && !this.#wire.down) return server.upgrade(request, socket, head);
    socket.on('error', () => socket.destroy());
    socket.end(`HTTP/1.1 ${server ? '503 Service Unavailable' : '404 Not Found'}\r\nContent-Length: 0\r\n\r\n`);
  }
}
