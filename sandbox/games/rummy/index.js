import { htmlPage } from '../../flows/pages/index.js';
import { Malformed, Refusal } from '../../frame/errors.js';
import { page } from '../../frame/ledger.js';
import { boolean, filledText, integer, nothing, nullable, oneOf, paging, text } from '../../frame/shape.js';
import { botMaker } from '../common/bots.js';
import { Bots } from './bots.js';
import { newShoe } from './cards.js';
import { HOW_TO_PLAY, NEVER_FILLS, configuration } from './catalogue.js';
import { addTableControl } from './control.js';
import { STATES } from './rules.js';
import { Table } from './table.js';
import * as wire from './wire.js';

const EMOJIS = 20;
const TABLE_ID_LENGTH = 8;
const GROUP = { cards: [filledText], groupState: oneOf(...STATES), valid: boolean };
const FINISHED_GROUP = { ...GROUP, groupState: nullable(oneOf(...STATES)) };

/** Everything a table leans on: time, chance, money, bots, and who sits where. */
class Host {
  /** Seconds; the control action "rummySetup" changes them. */
  durations = {
    matching: 30,
    roundStart: 8,
    deal: 4,
    /** The deadline the deal is shown to, when a test wants it past the first turn; none is the deal's own. */
    dealShown: null,
    turn: 15,
    declare: 30,
    result: 12,
    botsAfter: 3,
    betweenBots: 0.7,
  };
  /** `seat`, `first`, `players` and `pace`: see the README. */
  settings = { pace: 1 };
  underMaintenance = false;
  /** The texts that a test laid on top of each shoe. */
  deck = [];
  #tables = new Set();
  #tableOf = new Map();
  /** Table id to `{ players, rounds }`, kept for the round history. */
  #histories = new Map();
  #chance;

  constructor(sandbox) {
    const { clock, ledger, random, sockets } = sandbox;
    Object.assign(this, { clock, ledger });
    this.socket = sockets.get('Rummy');
    this.bots = new Bots(this);
    this.newBot = botMaker(random.fork('rummy/bots'), 'rummy');
    this.#chance = random.fork('rummy/cards');
  }

  get tables() {
    return [...this.#tables];
  }

  tableOf(player) {
    return this.#tableOf.get(player);
  }

  open(tableType) {
    const table = new Table(this, { id: this.#chance.id(TABLE_ID_LENGTH).toUpperCase(), tableType });
    this.#tables.add(table);
    return table;
  }

  sit(table, player) {
    const seat = table.sit(player, player.isBot ? undefined : this.settings.seat);
    if (!player.isBot) this.#tableOf.set(player, table);
    return seat;
  }

  forget(player) {
    if (this.#tableOf.get(player)?.seatOf(player) === undefined) this.#tableOf.delete(player);
  }

  closed(table) {
    this.#tables.delete(table);
    for (const [player, other] of this.#tableOf) if (other === table) this.#tableOf.delete(player);
  }

  sendBots(table) {
    const arrive = () => {
      if (table.isClosed || !table.hasRoom) return;
      const seat = this.sit(table, this.newBot());
      table.announce(seat);
      if (table.hasRoom) this.clock.after(this.durations.betweenBots, arrive);
    };
    if (table.tableType.tableTypeId !== NEVER_FILLS) this.clock.after(this.durations.botsAfter, arrive);
  }

  shuffledShoe() {
    const rest = newShoe().filter((card) => !this.deck.includes(card));
    return [...this.deck, ...this.shuffled(rest)];
  }

  shuffled(cards) {
    return this.#chance.shuffled(cards);
  }

  /** Main and winnings, in hundredths: what a seat may lose. */
  spendable({ balances }) {
    return balances.main + balances.win;
  }

  keepRound(table, round) {
    const history = this.#histories.get(table.id) ?? { players: new Set(), rounds: [] };
    for (const seat of table.roundSeats) history.players.add(seat.player);
    history.rounds.unshift(round);
    this.#histories.set(table.id, history);
  }

  roundsOf(tableId, player) {
    const history = this.#histories.get(tableId);
    return history?.players.has(player) ? history.rounds : undefined;
  }
}

export default function (sandbox) {
  const { api, clock, config, control, origin, web } = sandbox;
  const document = () => config.withOverrides('Rummy', configuration(origin));
  const host = new Host(sandbox);
  const { socket } = host;

  /** `handler` takes the sender's table and seat besides the usual. */
  function atTable(event, shape, handler) {
    socket.on(event, shape, (request) => {
      const table = host.tableOf(request.player);
      if (!table) throw new Refusal(404, 'Not Found Exception: you are at no table');
      handler({ ...request, table, seat: table.seatOf(request.player) });
    });
  }

  socket.on('getUserCount', nothing, ({ reply }) => reply('allUserCount', { tables: document().tables }));

  socket.on('joinTable', { tableTypeId: filledText }, ({ player, data, reply }) => {
    const { underMaintenance, tables } = document();
    const tableType = tables.find(({ tableTypeId }) => tableTypeId === data.tableTypeId);
    if (underMaintenance || host.underMaintenance) throw new Refusal(503, 'Rummy is under maintenance');
    if (!tableType) throw new Refusal(404, 'That table is no longer offered');
    if (host.tableOf(player)) throw new Refusal(400, 'You are already at a table');
    const waiting = host.tables.find((table) => table.hasRoom && table.tableType.tableTypeId === tableType.tableTypeId);
    const table = waiting ?? host.open(tableType);
    if (host.spendable(player) < table.entryFee) throw new Refusal(400, 'Insufficient Wallet Balance');

    const seat = host.sit(table, player);
    reply('matchingTime', { gameStatus: 'waiting', timeout: table.timeout, serverTime: clock.iso() });
    reply('joinTableRes', {
      table: wire.tableFor(table, seat),
      timeout: table.timeout,
      myPlayerId: seat.id,
      accepted: true,
    });
    table.announce(seat);
    if (!waiting) host.sendBots(table);
  });

  socket.on('leaveWaitingTable', nothing, ({ player, reply }) => {
    const table = host.tableOf(player);
    const seat = table?.seatOf(player);
    const answer = { tableId: table?.id ?? '', playerId: seat?.id ?? '', myPlayerId: seat?.id ?? '' };
    if (table?.status !== 'waiting') return reply('leaveWaitingTableRes', { accepted: false, ...answer });
    table.leaveWaiting(seat);
    host.forget(player);
    reply('leaveWaitingTableRes', { accepted: true, ...answer });
  });

  atTable('leaveTable', nothing, ({ table, seat, reply }) => {
    if (table.status !== 'waiting') return table.leave(seat);
    table.leaveWaiting(seat);
    host.forget(seat.player);
    reply('leftTableRes', wire.leaving(table, seat, seat));
  });

  atTable('drawReq', { card: text, drawFrom: oneOf('OpenCardCell', 'CloseCardCell') }, ({ table, seat, data }) => {
    table.draw(seat, data.drawFrom);
  });
  atTable('discardReq', { card: filledText }, ({ table, seat, data }) => table.discard(seat, data.card));
  atTable('declareReq', { card: filledText, cardsGroups: [GROUP] }, ({ table, seat, data }) => {
    table.declare(
      seat,
      data.card,
      data.cardsGroups.map(({ cards }) => cards),
    );
  });
  atTable('finishReq', { cardsGroups: [FINISHED_GROUP] }, ({ table, seat, data }) => {
    table.finish(
      seat,
      data.cardsGroups.map(({ cards }) => cards),
    );
  });
  atTable('groupReq', { cardsGroups: [GROUP] }, ({ table, seat, data, reply }) => {
    table.regroup(
      seat,
      data.cardsGroups.map(({ cards }) => cards),
    );
    reply('groupRes', { tableId: table.id, cardGroups: wire.groupsOnWire(seat.groups, table.wildValue) });
  });
  atTable('dropReq', nothing, ({ table, seat }) => table.drop(seat));

  const humansAt = (table) => table.present.map(({ player }) => player).filter((player) => !player.isBot);
  // The sender is whoever holds the connection, whatever the request says.
  atTable('sendMessage', { sender: text, message: filledText }, ({ table, seat, data }) => {
    socket.emit(humansAt(table), 'deliverMessage', { tableId: table.id, sender: seat.id, message: data.message });
  });
  atTable('sendEmoji', { sender: text, emojiIndex: integer }, ({ table, seat, data }) => {
    if (data.emojiIndex < 1 || data.emojiIndex > EMOJIS)
      throw new Malformed(`request/emojiIndex must be 1 to ${EMOJIS}`);
    socket.emit(humansAt(table), 'deliverEmoji', { sender: seat.id, emojiIndex: data.emojiIndex });
  });

  api.get('/history/rummy/:tableId', { query: paging }, ({ player, params, query }) => {
    const rounds = host.roundsOf(params.tableId, player);
    if (!rounds) throw new Refusal(404, 'You have not played at that table');
    return page(rounds, query, 'items');
  });
  web.get('/pages/rummy/rules/:language', ({ params: { language } }) => {
    if (!Object.hasOwn(HOW_TO_PLAY, language)) throw new Refusal(404, 'There is no such page');
    return htmlPage(HOW_TO_PLAY[language], language);
  });

  const running = (player) => {
    const table = host.tableOf(player);
    return table && table.resumption(table.seatOf(player));
  };
  sandbox.addGame('Rummy', { config: () => configuration(origin), running });
  addTableControl(sandbox, host);
}
