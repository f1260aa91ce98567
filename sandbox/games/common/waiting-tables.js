// What the table games of numbered seats (PL1 up) share: waiting for players, the lobby's counts and the chat.
// Hand Cricket stands on it too.

import { Malformed, Refusal } from '../../frame/errors.js';
import { toHundredths } from '../../frame/ledger.js';
import { filledText, integer, nothing } from '../../frame/shape.js';
import { isHuman, playerInfo } from '../common/bots.js';
import { takeStake } from '../common/stakes.js';

const SECONDS_BETWEEN_BOTS = 0.7;

export const playerIdOf = (index) => `PL${index + 1}`;

/** A seat's entry in the players' lists. */
export const seatedPlayer = ({ id, player }) => ({ playerId: id, playerInfo: playerInfo(player) });

/**
 * The waiting tables of one game. `settings` holds `matchingSeconds`, `botsAfter` (over `matchingSeconds`: never),
 * `bots` (the most that come to one table) and `botsFirst` (bots already waiting at a new table, so that the first
 * player to join takes a later number). `tableTypes()` are those in force; `start(room)` is called when a table
 * has its players, with `room.entries` as `{ id, player, refund }` in the order of their ids. `isSeated(player)` says
 * whether the player is at a running table. `joinExtras(room, entry)` may add to "joinTableRes". No bot ever comes to
 * the table type `noBotsAt`, so that matching can be seen to run out.
 */
export class WaitingTables {
  #rooms = new Set();
  #sandbox;
  #socket;
  #settings;
  #newBot;
  #start;
  #joinExtras;
  #noBotsAt;

  constructor(sandbox, { socket, settings, newBot, tableTypes, isSeated, start, joinExtras = () => ({}), noBotsAt }) {
    this.#sandbox = sandbox;
    this.#socket = socket;
    this.#settings = settings;
    this.#newBot = newBot;
    this.#start = start;
    this.#joinExtras = joinExtras;
    this.#noBotsAt = noBotsAt;

    socket.on('joinTable', { tableTypeId: filledText }, ({ player, data, reply }) => {
      const tableType = tableTypes().find(({ tableTypeId }) => tableTypeId === data.tableTypeId);
      if (!tableType) throw new Refusal(404, 'That table is no longer offered');
      if (isSeated(player)) throw new Refusal(400, 'You are already playing at a table');
      this.#withdraw(player, { tell: false });
      const refund = takeStake(sandbox, player, toHundredths(tableType.amount));
      const room = this.#roomFor(tableType);
      const entry = { id: playerIdOf(room.entries.length), player, refund };
      room.entries.push(entry);
      reply('joinTableRes', this.joinAnswer(room, entry));
      this.#tellOthers(room, player, 'playerJoined', seatedPlayer(entry));
      this.#fillIfFull(room);
    });

    socket.on('leaveWaitingTable', { tableTypeId: filledText }, ({ player, reply }) => {
      if (!this.#withdraw(player, { tell: true })) {
        reply('leaveWaitingTableRes', {
          status: false,
          leftPlayerId: '',
          oldMyPlayerId: '',
          newMyPlayerId: '',
          players: [],
        });
      }
    });
  }

  /** The number of players who wait for a table of this type. */
  waitingAt(tableTypeId) {
    return [...this.#rooms].filter((room) => room.tableType.tableTypeId === tableTypeId).flatMap((room) => room.entries)
      .length;
  }

  /** Takes the player out of their waiting table as if they had asked; whether they were waiting. */
  leave(player) {
    return this.#withdraw(player, { tell: true });
  }

  roomOf(player) {
    return [...this.#rooms].find((room) => room.entries.some((entry) => entry.player === player));
  }

  joinAnswer(room, entry) {
    return {
      myPlayerId: entry.id,
      matchingTimeout: room.timeout,
      ...this.#joinExtras(room, entry),
      players: room.entries.map(seatedPlayer),
    };
  }

  #roomFor(tableType) {
    const isOpen = (room) => room.tableType.tableTypeId === tableType.tableTypeId;
    const open = [...this.#rooms].find(isOpen);
    if (open) return open;

    const { clock } = this.#sandbox;
    const seconds = this.#settings.matchingSeconds;
    const room = { tableType, entries: [], timeout: clock.iso(seconds), timers: [] };
    this.#rooms.add(room);
    for (let bot = 0; bot < (this.#settings.botsFirst ?? 0); ++bot)
      room.entries.push({ id: playerIdOf(room.entries.length), player: this.#newBot(), refund: () => {} });
    room.timers.push(clock.after(seconds, () => this.#timeOut(room)));
    const { botsAfter } = this.#settings;
    if (botsAfter <= seconds && tableType.tableTypeId !== this.#noBotsAt)
      room.timers.push(clock.after(botsAfter, () => this.#sendBot(room)));
    return room;
  }

  #sendBot(room) {
    if (!this.#rooms.has(room)) return;
    const bots = room.entries.filter((entry) => entry.player.isBot).length;
    if (bots >= (this.#settings.bots ?? Infinity)) return;
    const entry = { id: playerIdOf(room.entries.length), player: this.#newBot(), refund: () => {} };
    room.entries.push(entry);
    this.#tellOthers(room, entry.player, 'playerJoined', seatedPlayer(entry));
    if (!this.#fillIfFull(room))
      room.timers.push(this.#sandbox.clock.after(SECONDS_BETWEEN_BOTS, () => this.#sendBot(room)));
  }

  #fillIfFull(room) {
    if (room.entries.length < room.tableType.maxPlayer) return false;
    this.#close(room);
    this.#start(room);
    return true;
  }

  /** With two players or more a table of more seats starts as it is; a lone player is told and refunded. */
  #timeOut(room) {
    if (room.entries.length >= 2) {
      this.#close(room);
      this.#start(room);
      return;
    }
    this.#close(room);
    const { clock } = this.#sandbox;
    for (const { player, refund } of room.entries.filter(({ player }) => isHuman(player))) {
      refund();
      this.#socket.emit(player, 'matchingTimeout', { timeout: room.timeout, serverTime: clock.iso() });
    }
  }

  /** Takes the player out of their waiting table and renumbers the rest. Returns whether they were waiting. */
  #withdraw(player, { tell }) {
    const room = this.roomOf(player);
    if (!room) return false;
    const index = room.entries.findIndex((entry) => entry.player === player);
    const [leaver] = room.entries.splice(index, 1);
    leaver.refund();
    const oldIds = new Map(room.entries.map((entry) => [entry, entry.id]));
    room.entries.forEach((entry, position) => (entry.id = playerIdOf(position)));
    const players = room.entries.map(seatedPlayer);
    const answer = (oldMyPlayerId, newMyPlayerId) => ({
      status: true,
      leftPlayerId: leaver.id,
      oldMyPlayerId,
      newMyPlayerId,
      players,
    });
    if (tell) this.#socket.emit(player, 'leaveWaitingTableRes', answer(leaver.id, ''));
    for (const entry of room.entries.filter((other) => isHuman(other.player))) {
      this.#socket.emit(entry.player, 'leaveWaitingTableRes', answer(oldIds.get(entry), entry.id));
    }
    if (!room.entries.some((entry) => isHuman(entry.player))) this.#close(room);
    return true;
  }

  #tellOthers(room, player, event, payload) {
    const others = room.entries.map((entry) => entry.player).filter((other) => other !== player);
    this.#socket.emit(others, event, payload);
  }

  #close(room) {
    this.#rooms.delete(room);
    for (const timer of room.timers) timer.cancel();
  }
}

/** "getUserCount" and the counts of each table type: a made-up crowd and those who wait or play. */
export function addUserCounts(socket, { tableTypes, playersAt }) {
  const count = ({ tableTypeId, userCount = 0 }) => ({
    tableTypeId,
    userCount: Number(userCount) + playersAt(tableTypeId),
  });
  socket.on('getUserCount', nothing, ({ reply }) => reply('allUserCount', { tableTypes: tableTypes().map(count) }));
  return {
    /** Tells every lobby of the new count of a table type. */
    changed(tableTypeId) {
      const tableType = tableTypes().find((candidate) => candidate.tableTypeId === tableTypeId);
      if (tableType) socket.broadcast('userCount', count(tableType));
    },
  };
}

/**
 * Relays chat to everyone at the sender's table, the sender included. `placeOf(player)` gives `{ tableId, seatId,
 * listeners }` of the table or waiting table at which the player sits, if any.
 */
export function addChat(socket, placeOf) {
  function relay(request, delivery, content, payloadOf) {
    socket.on(request, { sender: filledText, ...content }, ({ player, data }) => {
      const place = placeOf(player);
      if (!place) throw new Refusal(400, 'You are at no table');
      if (data.sender !== place.seatId)
        throw new Malformed(`request/sender must be ${place.seatId}, not ${data.sender}`);
      socket.emit(place.listeners, delivery, payloadOf(place, data));
    });
  }
  relay('sendMessage', 'deliverMessage', { message: /^\d+$/ }, ({ tableId }, { sender, message }) => ({
    tableId,
    sender,
    message,
  }));
  relay('sendEmoji', 'deliverEmoji', { emojiIndex: integer }, (_place, { sender, emojiIndex }) => ({
    sender,
    emojiIndex,
  }));
}

/**
 * The running tables of a game and who sits where. A table has `id`, `tableType`, `isOpen`, `present` and
 * `seatOf(player)`, whose seats have `player` and `hasLeft`.
 */
export class SeatedTables {
  /** Every table so far, for the control actions. */
  every = [];
  /** Each player's latest table, until they know how it ended. */
  #latest = new Map();
  #socket;

  constructor(socket) {
    this.#socket = socket;
  }

  add(table) {
    this.every.push(table);
    for (const { player } of table.present) if (isHuman(player)) this.#latest.set(player, table);
  }

  /** The table at which the player plays now. */
  tableOf(player) {
    const table = this.#latest.get(player);
    return table?.isOpen && !table.seatOf(player).hasLeft ? table : undefined;
  }

  /** The player's latest table, open or not; `forget(player)` once they know how it ended. */
  lastOf(player) {
    return this.#latest.get(player);
  }

  forget(player) {
    this.#latest.delete(player);
  }

  /** A player who is not connected hears of the end when they come back. */
  forgetIfTold(player) {
    if (this.#socket.connectedPlayers.includes(player)) this.#latest.delete(player);
  }

  /** Sends to those who are still seated. */
  tell(table, event, payload) {
    this.#socket.emit(
      table.present.map(({ player }) => player),
      event,
      payload,
    );
  }

  playersAt(tableTypeId) {
    const isOfType = (table) => table.isOpen && table.tableType.tableTypeId === tableTypeId;
    return this.every.filter(isOfType).flatMap((table) => table.present).length;
  }

  /** A request that names the sender's table; `handler` takes the table and the sender's seat besides the usual. */
  atTable(event, shape, handler) {
    this.#socket.on(event, { ...shape, tableId: filledText }, (request) => {
      const table = this.tableOf(request.player);
      if (table?.id !== request.data.tableId) {
        throw new Refusal(404, 'You are not at that table', { tableId: request.data.tableId });
      }
      handler({ ...request, table, seat: table.seatOf(request.player) });
    });
  }

  /** Where the player may chat: at their table, or else at their waiting table. */
  chatPlace(player, waiting) {
    const table = this.tableOf(player);
    if (table) {
      const listeners = table.present.map((seat) => seat.player);
      return { tableId: table.id, seatId: table.seatOf(player).id, listeners };
    }
    const room = waiting.roomOf(player);
    const entry = room?.entries.find((candidate) => candidate.player === player);
    return entry && { tableId: '', seatId: entry.id, listeners: room.entries.map((other) => other.player) };
  }
}
