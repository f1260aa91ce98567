import { htmlPage } from '../../flows/pages/index.js';
import { Refusal } from '../../frame/errors.js';
import { check, filledText, nullable, parseJson, text } from '../../frame/shape.js';
import { CashTables } from './cash-tables.js';
import { HOW_TO_PLAY, configuration } from './catalogue.js';
import { addMatchControl } from './control.js';
import { Hall } from './hall.js';
import { addMatchmaking } from './matchmaking.js';
import { addPlay } from './play.js';
import { addTournaments } from './tournament/index.js';

const REPORT = {
  tableId: nullable(text),
  description: filledText,
  trace: (value, path) => check(parseJson(value, path), { logs: [text] }, path),
};

export default function (sandbox) {
  const { api, config, origin, web } = sandbox;
  const document = () => config.withOverrides('Ludo', configuration(origin));
  const hall = new Hall(sandbox);
  const cashTables = new CashTables(sandbox, hall);
  const matchmaking = addMatchmaking(sandbox, hall, cashTables, document);
  const tournaments = addTournaments(sandbox, hall);

  /** `{ event, payload, onSent }` of the most pressing place that the player has. Only one is ever sent. */
  function wayBack(player) {
    const tournament = tournaments.wayBack(player);
    if (tournament?.hasTableOpen) return tournament;
    return matchmaking.wayBack(player) ?? cashTables.wayBack(player) ?? tournament;
  }

  function send(way, reply, extra = {}) {
    reply(way?.event ?? 'reconnectGame', { isReconnected: Boolean(way), ...extra, ...way?.payload });
    way?.onSent?.();
  }

  const socket = sandbox.addGame('Ludo', {
    config: () => configuration(origin),
    running: wayBack,
    greet: ({ player, reply }) => send(wayBack(player), reply),
  });
  socket.on('forceReconnect', { tableId: filledText }, ({ player, reply }) => {
    send(cashTables.wayBack(player), reply, { forceReconnect: true });
  });
  socket.on('forceReconnectTournament', { tournamentId: filledText }, ({ player, data, reply }) => {
    const way = tournaments.wayBack(player, data.tournamentId);
    if (way) send(way, reply, { forceReconnect: true });
    else reply('reconnectTournament', { isReconnected: false, forceReconnect: true });
  });

  addPlay(hall, cashTables);
  addMatchControl(sandbox, hall, cashTables, (player) => {
    send(wayBack(player), (event, payload) => socket.emit(player, event, payload));
  });

  api.post('/bug-reports', { body: REPORT }, () => ({ status: 'success' }));
  web.get('/pages/ludo/rules/:language', ({ params: { language } }) => {
    if (!Object.hasOwn(HOW_TO_PLAY, language)) throw new Refusal(404, 'There is no such page');
    return htmlPage(HOW_TO_PLAY[language], language);
  });
}
