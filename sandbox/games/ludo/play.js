import { Malformed, Refusal } from '../../frame/errors.js';
import { filledText, integer, oneOf, text } from '../../frame/shape.js';
import * as wire from './wire.js';

/** The requests of a player at a table, of whatever kind. */
export function addPlay(hall, cashTables) {
  /** `handler` takes the table and the sender's seat besides the usual. */
  function atTable(event, shape, handler) {
    hall.socket.on(event, { ...shape, tableId: filledText }, (request) => {
      const table = hall.visit(request.player, request.data.tableId);
      handler({ ...request, table, seat: table.seatOf(request.player) });
    });
  }

  function repeatLastEvent(table, reply) {
    if (table.status === 'playing') reply('next', wire.next(table));
    if (table.status === 'discarded') reply('discardGame', { tableId: table.id });
  }

  atTable('readyToStart', {}, ({ table, seat, reply }) => {
    reply('readyToStartAck', { tableId: table.id });
    table.ready(seat);
  });
  atTable('getLastGameEvent', {}, ({ table, reply }) => repeatLastEvent(table, reply));
  atTable('getLeftPlayerList', {}, ({ table, reply }) => {
    reply('leftPlayerList', { playerIds: wire.seatIds(table.seats.filter((seat) => seat.hasLeft)) });
  });
  // Naming the table is all that it takes.
  atTable('changeTable', {}, () => {});

  hall.socket.on('checkIfJoined', { tableId: text }, ({ player, data, reply }) => {
    if (data.tableId) return repeatLastEvent(hall.visit(player, data.tableId), reply);
    const table = cashTables.tableOf(player);
    if (table) reply('joinTableRes', wire.tableFor(table, player));
    else reply('notJoined');
  });

  atTable('rollDice', {}, ({ table, seat }) => table.roll(seat));
  atTable('movePawn', { pawn: /^PW[1-4]-[1-4]$/, dice: oneOf(1, 2, 3, 4, 5, 6) }, ({ table, seat, data }) => {
    table.move(seat, data.pawn, data.dice);
  });
  atTable('skipTurn', {}, ({ table, seat }) => table.skip(seat));
  atTable('leaveTable', {}, ({ table, seat }) => {
    if (!table.isOpen || seat.hasLeft) throw new Refusal(400, 'The match is over', { tableId: table.id });
    table.leave(seat);
  });

  function relay(request, delivery, content) {
    atTable(request, { sender: filledText, ...content }, ({ table, seat, data: { tableId: _, ...said } }) => {
      if (said.sender !== seat.id) throw new Malformed(`request/sender must be ${seat.id}, not ${said.sender}`);
      hall.tell(table, delivery, said);
    });
  }
  relay('sendMessage', 'deliverMessage', { message: filledText });
  relay('sendEmoji', 'deliverEmoji', { emojiIndex: integer });
}
