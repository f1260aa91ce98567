import { setImmediate } from 'node:timers/promises';
import { matches } from './journal.js';
import { toHundredths } from './ledger.js';
import { merged } from './merge.js';
import * as shape from './shape.js';

const RULE = {
  target: shape.filledText,
  times: shape.optional(shape.integer),
  status: shape.optional(shape.integer),
  message: shape.optional(shape.text),
  body: shape.anything,
  patch: shape.anything,
  delay: shape.optional(shape.number),
  hold: shape.optional(shape.boolean),
  cut: shape.optional(shape.boolean),
  drop: shape.optional(shape.boolean),
};

/** The control actions that belong to no one flow. The README describes them. */
export function addControlActions(sandbox) {
  const { clock, config, control, http, journal, ledger, players, sockets, wire } = sandbox;
  const serversOf = ({ connection }) => (connection ? [sockets.get(connection)] : sockets.all);
  const select = (list, { target = '*' }) => list.filter((message) => matches(target, message));

  control.add('player', ({ profile = {}, wallet = {}, ...who }) => {
    const player = players.named(who);
    Object.assign(player.profile, merged(player.profile, profile));
    for (const [balance, amount] of Object.entries(wallet)) {
      ledger.debit(player, balance, player.balances[balance]);
      ledger.credit(player, balance, toHundredths(amount));
    }
    return { ...player.profile, wallet: ledger.wallet(player) };
  });
  control.add('token', ({ seconds, ...who }) => players.issueToken(players.named(who), seconds));
  control.add('history', ({ list, add = [], ...who }) => {
    const player = players.named(who);
    for (const row of add) ledger.record(player, list, row);
    return ledger.rows(player, list);
  });
  control.add('config', ({ name = 'app', patch }) => config.override(name, patch));

  control.add('intercept', (rule) => {
    shape.check(rule, RULE, 'rule');
    wire.intercept(rule);
  });
  control.add('restore', ({ target }) => wire.restore(target));
  control.add('down', ({ down = true }) => {
    wire.down = down;
    if (down) sockets.dropAll();
  });
  control.add('drop', (args) => serversOf(args).forEach((server) => server.drop()));
  control.add('refuse', (args) => serversOf(args).forEach((server) => (server.refusing = args.refuse ?? true)));
  control.add('push', ({ connection, event, payload }) => {
    const server = sockets.get(connection);
    if (server.connectedPlayers.length === 0) throw new Error(`nobody is connected to '${connection}'`);
    server.broadcast(event, payload);
  });

  control.add('received', (args) => select(journal.received, args));
  control.add('sent', (args) => select(journal.sent, args));
  control.add('faults', () => journal.faults.splice(0));

  control.add('advance', ({ seconds = 0 }) => {
    if (seconds > 0) clock.advanceTo(clock.now() + seconds * 1000);
    return clock.now();
  });
  control.add('step', async ({ now, ...who }) => {
    clock.advanceTo(now);
    wire.step();
    // Socket.IO finishes a handshake a tick later.
    await setImmediate();
    // A named player's connections alone, so that each of several applications can settle on its own.
    const player = who.mobileNo ? players.named(who) : undefined;
    const transports = sockets.all.flatMap((server) => server.transportsOf(player));
    return {
      nextTimer: clock.nextTimer,
      busy: wire.waiting > 0 || transports.some(({ writeBuffer }) => writeBuffer.length > 0),
      withheld: http.withheld,
      connections: transports.length,
      messagesSent: sockets.all.reduce((sum, server) => sum + server.messagesSentTo(player), 0),
    };
  });
}
