import { Malformed, Refusal } from '../../frame/errors.js';
import { digits, filledText, integer, nothing, oneOf, text } from '../../frame/shape.js';
import { configuration } from './catalogue.js';
import { addControl } from './control.js';
import { Hall } from './hall.js';
import { HIGHEST_BID, LOWEST_BID } from './rules.js';
import * as wire from './wire.js';

const BIDS = Array.from({ length: HIGHEST_BID - LOWEST_BID + 1 }, (_, index) => LOWEST_BID + index);
const CARD = /^[SHCD],([2-9]|1[0-4])$/;
const STILL_PLAYED = 'Game is still ongoing please check leaderboard after sometime';

export default function (sandbox) {
  const { api, config } = sandbox;
  const document = () => config.withOverrides('Callbreak', configuration());
  const hall = new Hall(sandbox);
  const { socket } = hall;

  sandbox.addGame('Callbreak', {
    config: configuration,
    running: (player) => {
      const table = hall.tableOf(player);
      return table && table.resumption(table.seatOf(player));
    },
  });

  socket.on('joinTable', { tableTypeId: filledText }, ({ player, data: { tableTypeId }, reply }) => {
    const { underMaintenance, tables } = document();
    const tableType = tables.find((type) => type.tableTypeId === tableTypeId);
    if (underMaintenance) throw new Refusal(503, 'Callbreak is under maintenance');
    if (!tableType) throw new Refusal(404, 'That table is no longer offered');
    if (hall.refusals > 0) {
      hall.refusals--;
      return reply('joinTableRes', { table: null, timeout: '', myPlayerId: '', accepted: false });
    }
    hall.join(player, tableType, reply);
  });

  /** `handler` takes the sender's table and seat besides the usual. */
  function atTable(event, shape, handler) {
    socket.on(event, shape, (request) => {
      const table = hall.tableOf(request.player);
      if (!table) throw new Refusal(404, 'You are at no table');
      handler({ ...request, table, seat: table.seatOf(request.player) });
    });
  }

  atTable('handBid', { hand: oneOf(...BIDS) }, ({ table, seat, data }) => table.bid(seat, data.hand));
  atTable('throwCard', { card: CARD }, ({ table, seat, data }) => table.throw(seat, data.card));
  atTable('scoreboard', nothing, ({ table, seat, reply }) => reply('scoreboardRes', wire.scoreboard(table, seat)));
  atTable('leaveTable', nothing, ({ table, seat, reply }) => {
    if (!hall.settings.refuseLeave) return table.leave(seat);
    reply('leftTableRes', { accepted: false, tableId: table.id, playerId: seat.id });
  });

  function relay(request, delivery, content) {
    atTable(request, { sender: filledText, ...content }, ({ table, seat, data }) => {
      if (data.sender !== seat.id) throw new Malformed(`request/sender must be ${seat.id}, not ${data.sender}`);
      hall.tell(table, delivery, { tableId: table.id, ...data });
    });
  }
  relay('sendMessage', 'deliverMessage', { message: digits });
  relay('sendEmoji', 'deliverEmoji', { emojiIndex: integer });

  function tableTypes() {
    const seated = (type) => hall.openTables.filter((table) => table.tableType.tableTypeId === type.tableTypeId);
    const humans = (type) =>
      seated(type)
        .flatMap((table) => table.present)
        .filter((seat) => !seat.player.isBot);
    return document().tables.map((type) => ({
      ...type,
      userCount: String(Number(type.userCount) + humans(type).length),
    }));
  }
  socket.on('getUserCount', nothing, ({ reply }) => reply('allUserCount', { tables: tableTypes() }));

  api.get('/history/callbreak/scoreboard', { query: { tableId: text } }, ({ player, query }) => {
    const table = hall.table(query.tableId);
    const seat = table?.seatOf(player);
    if (!seat || table.status === 'discarded') throw new Refusal(404, 'There is no such table');
    if (table.isOpen) throw new Refusal(400, STILL_PLAYED);
    return wire.scoreboard(table, seat);
  });

  addControl(sandbox, hall);
}
