import { htmlPage } from '../../flows/pages/index.js';
import { Malformed, Refusal } from '../../frame/errors.js';
import { page, toHundredths } from '../../frame/ledger.js';
import { boolean, decimalText, digits, filledText, nothing, paging, satisfying, text } from '../../frame/shape.js';
import { HOW_TO_PLAY, bareType, configuration } from './catalogue.js';
import { addTableControl } from './control.js';
import { Hall } from './hall.js';
import * as wire from './wire.js';

const BARE_TYPE = {
  tableTypeId: filledText,
  initialBetAmount: decimalText,
  minJoinAmount: decimalText,
  potLimit: decimalText,
  gameType: text,
};

export default function (sandbox) {
  const { api, config, control, origin, web } = sandbox;
  const document = () => config.withOverrides('Tresko', configuration(origin));
  const hall = new Hall(sandbox);
  const { socket } = hall;

  /** The listed table type that a request names, which it must copy whole. */
  function listedType(type) {
    const { underMaintenance, tables } = document();
    if (underMaintenance) throw new Refusal(503, 'Tresko is under maintenance');
    const listed = tables.find(({ tableTypeId }) => tableTypeId === type.tableTypeId);
    if (!listed) throw new Refusal(404, 'That table is no longer offered');
    if (JSON.stringify(bareType(listed)) !== JSON.stringify(bareType(type))) {
      throw new Refusal(400, 'That table type has changed');
    }
    return listed;
  }

  /** The reconnection table: the player's table, or his search while it runs. */
  function running(player) {
    const table = hall.tableOf(player);
    if (table) return wire.tableRecord(table, player, true);
    const search = hall.searchOf(player);
    if (!search) return undefined;
    const serverTime = sandbox.clock.iso();
    return { gameStatus: 'waiting', timeout: search.timeout, serverTime, tableType: search.type, players: [] };
  }

  sandbox.addGame('Tresko', { config: document, running });

  socket.on('getUserCount', nothing, ({ reply }) => reply('allUserCount', { tables: document().tables }));

  socket.on('joinTable', { tableType: { ...BARE_TYPE, userCount: /^0$/ } }, ({ player, data, reply }) => {
    reply('buyInReq', hall.offerBuyIn(player, listedType(data.tableType)));
  });
  socket.on('buyInRes', { tableType: BARE_TYPE, amount: decimalText }, ({ player, data, reply }) => {
    const timeout = hall.acceptBuyIn(player, listedType(data.tableType), toHundredths(data.amount));
    if (hall.searchOf(player)) reply('matchingTimeout', { timeout, serverTime: sandbox.clock.iso() });
  });
  socket.on('checkIfJoined', nothing, ({ player, reply }) => {
    reply('checkIfJoinedRes', { status: Boolean(hall.tableOf(player) || hall.searchOf(player)) });
  });
  socket.on('leaveWaitingTable', nothing, ({ player, reply }) => {
    hall.withdraw(player);
    reply('leaveWaitingTableRes', { status: !hall.tableOf(player) });
  });

  /** `handler` takes the table and the sender's seat besides the usual. */
  function atTable(event, shape, handler) {
    socket.on(event, shape, (request) => {
      const table = hall.tableOf(request.player);
      if (!table) throw new Refusal(400, 'You are at no table');
      handler({ ...request, table, seat: table.seatOf(request.player) });
    });
  }
  atTable('pack', nothing, ({ table, seat }) => table.pack(seat));
  atTable('chaal', nothing, ({ table, seat }) => table.payChaal(seat));
  atTable('raise', { amount: decimalText }, ({ table, seat, data }) => table.raise(seat, toHundredths(data.amount)));
  atTable('allin', nothing, ({ table, seat }) => table.allIn(seat));
  atTable('see', nothing, ({ table, seat }) => table.see(seat));
  atTable('sideshow', nothing, ({ table, seat }) => table.sideshowAsk(seat));
  atTable('sideshowRes', { accepted: boolean }, ({ table, seat, data }) => table.sideshowAnswer(seat, data.accepted));
  atTable('showdown', nothing, ({ table, seat }) => table.showdown(seat));
  atTable('rebuyRes', { tableType: BARE_TYPE, amount: decimalText }, ({ table, seat, data }) => {
    listedType(data.tableType);
    table.rebuy(seat, toHundredths(data.amount));
  });
  function relay(request, delivery, content) {
    atTable(request, { sender: filledText, ...content }, ({ table, seat, data }) => {
      if (data.sender !== seat.id) throw new Malformed(`request/sender must be ${seat.id}, not ${data.sender}`);
      table.tell(delivery, { tableId: table.id, ...data });
    });
  }
  relay('sendMessage', 'deliverMessage', { message: digits });
  relay('sendEmoji', 'deliverEmoji', {
    emojiIndex: satisfying('an emoji from 1 to 20', (n) => Number.isInteger(n) && n >= 1 && n <= 20),
  });

  // After the game's end the table is closed, and leaving it only takes the player back to the lobby: the answer
  // still names the seat he had, as the client knows himself by it.
  socket.on('leaveTable', nothing, ({ player, reply }) => {
    const table = hall.tableOf(player);
    if (table) return table.leave(table.seatOf(player));
    const last = hall.lastTableOf(player);
    reply('playerLeftTable', { playerId: last?.seats.findLast((seat) => seat.player === player)?.id ?? '' });
  });
  socket.on('forceReconnect', { tableId: filledText }, ({ player, reply }) => {
    const table = running(player);
    reply('reconnectGame', table ? { isReconnected: true, ...table } : { isReconnected: false });
  });

  addTableControl(sandbox, hall);

  api.get('/history/tresko/:tableId', { query: paging }, ({ player, params, query }) => {
    return page(hall.roundsOf(player, params.tableId), query, 'items');
  });
  web.get('/pages/tresko/rules/:language', ({ params: { language } }) => {
    if (!Object.hasOwn(HOW_TO_PLAY, language)) throw new Refusal(404, 'There is no such page');
    return htmlPage(HOW_TO_PLAY[language], language);
  });
}
