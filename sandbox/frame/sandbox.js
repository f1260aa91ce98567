import { once } from 'node:events';
import { existsSync, readdirSync } from 'node:fs';
import { createServer } from 'node:http';
import { ManualClock, RealClock } from './clock.js';
import { Config } from './config.js';
import { Control } from './control.js';
import { addControlActions } from './actions.js';
import { Journal } from './journal.js';
import { Ledger } from './ledger.js';
import { Players } from './players.js';
import { Random } from './random.js';
import { Http } from './http.js';
import { Sockets } from './sockets.js';
import { Wire } from './wire.js';

/** What every flow is handed. */
class Sandbox {
  /** Lines that are printed at start, for the person who runs it. */
  hints = [];
  /** The games that have a flow: id to `{ socket, config, running }`. */
  games = new Map();

  constructor(server, { seed = 1, bundles, manualClock = false }) {
    const report = (error) => this.journal.fault(`the sandbox failed: ${error.stack}`);
    this.server = server;
    this.origin = `http://127.0.0.1:${server.address().port}`;
    this.bundlesFolder = bundles;
    this.clock = manualClock ? new ManualClock(report) : new RealClock(report);
    this.random = new Random(seed);
    this.journal = new Journal(this.clock);
    this.wire = new Wire(this.clock);
    this.players = new Players(this.clock);
    this.ledger = new Ledger(this.clock);
    this.config = new Config();
    this.control = new Control();
    this.http = new Http(this);
    /** Routes of the REST backend, below /api. They need a token unless they say `public: true`. */
    this.api = this.http.routes('/api', { public: false });
    /** Routes by their whole path, without a token: documents, downloads, pages, outside services. */
    this.web = this.http.routes('', { public: true });
    this.sockets = new Sockets(this);
  }

  /**
   * Makes a game playable, and returns its socket server.
   * `config()` gives the game's own configuration. `running(player)` gives the "reconnectGame" payload of the game
   * that the player is in, and nothing when there is none; `idle` adds to the payload that is sent then.
   * A game that has more than one way back passes `greet({ player, reply })`, which then answers each connection.
   */
  addGame(id, { config = () => ({}), running = () => undefined, idle = {}, greet } = {}) {
    const socket = this.sockets.get(id);
    this.games.set(id, { socket, config, running });
    const sendRunningGame = ({ player, reply }) => {
      const game = running(player);
      reply('reconnectGame', game ? { isReconnected: true, ...game } : { isReconnected: false, ...idle });
    };
    socket.onConnect(greet ?? sendRunningGame);
    return socket;
  }

  close() {
    this.sockets.dropAll();
    this.server.close();
    this.server.closeAllConnections();
  }
}

/** A flow is `<name>.js` or `<name>/index.js`, and its default export takes the sandbox. */
function findFlows(folderName) {
  const folder = new URL(`../${folderName}/`, import.meta.url);
  if (!existsSync(folder)) return [];
  return readdirSync(folder, { withFileTypes: true })
    .map((entry) => (entry.isDirectory() ? `${entry.name}/index.js` : entry.name))
    .filter((path) => path.endsWith('.js') && !path.endsWith('.test.js'))
    .sort()
    .map((path) => new URL(path, folder))
    .filter(existsSync);
}

export async function startSandbox({ port = 0, ...options } = {}) {
  const flows = await Promise.all(['flows', 'games'].flatMap(findFlows).map((url) => import(url)));

  // The driver keeps one control connection for a whole test, so idle connections are never closed.
  const server = createServer({ keepAliveTimeout: 0 });
  await once(server.listen(port, '127.0.0.1'), 'listening');

  const sandbox = new Sandbox(server, options);
  addControlActions(sandbox);
  for (const flow of flows) flow.default?.(sandbox);

  server.on('request', (request, response) => {
    const route = request.url.startsWith('/control/') ? sandbox.control : sandbox.http;
    route.handle(request, response);
  });
  server.on('upgrade', (...upgrade) => sandbox.sockets.upgrade(...upgrade));
  return sandbox;
}
