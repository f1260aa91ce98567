import { Refusal } from '../../frame/errors.js';
import { toDecimalText, toHundredths } from '../../frame/ledger.js';
import { filledText, nothing } from '../../frame/shape.js';
import { isHuman } from '../common/bots.js';
import { takeStake } from '../common/stakes.js';
import { NEVER_FILLS, invitationTo } from './catalogue.js';
import * as wire from './wire.js';

const SEARCH_SECONDS = 30;
/** How long a player waits for another before the bots come: longer when somebody has been invited. */
const BOTS_AFTER = { alone: 3, inviting: 15 };
const SECONDS_BETWEEN_BOTS = 0.7;
const SECONDS_BETWEEN_LISTS = 5;
/** The list of ongoing searches is filled up with the table types from this fee on. */
const LEAST_LISTED_FEE = 50;

/** The searches for opponents, one for each table type at most. `document()` is the game's configuration in force. */
export function addMatchmaking(sandbox, hall, cashTables, document) {
  const { clock, sockets } = sandbox;
  const { socket, settings } = hall;
  /** `{ tableType, entries, timeout, timers }`, where an entry is `{ player, refund }`. */
  const searches = new Set();
  const subscriptions = new Map();

  const playersOf = (search) => search.entries.map(({ player }) => player);
  const searchOf = (player) => [...searches].find((search) => playersOf(search).includes(player));

  function end(search) {
    searches.delete(search);
    for (const timer of search.timers) timer.cancel();
  }

  function announce(search) {
    socket.emit(playersOf(search), 'usersJoinedTable', { usernames: playersOf(search).map(wire.userDetails) });
  }

  function enter(search, entry) {
    search.entries.push(entry);
    announce(search);
    if (search.entries.length < search.tableType.maxPlayer) return;
    end(search);
    cashTables.open(search.tableType, search.entries);
  }

  function withdraw(player) {
    const search = searchOf(player);
    if (!search) return;
    search.entries.splice(playersOf(search).indexOf(player), 1)[0].refund();
    if (!playersOf(search).some(isHuman)) end(search);
    else announce(search);
  }

  /** Tells those who are idle of a paid table, and returns whether there were any. */
  function invite(host, tableType) {
    const isIdle = (player) => player !== host && !searchOf(player) && !cashTables.tableOf(player);
    const guests = Number(tableType.amount) > 0 ? sockets.shell.connectedPlayers.filter(isIdle) : [];
    sockets.shell.emit(guests, 'matchMakingNotification', { deeplink: invitationTo(tableType) });
    return guests.length > 0;
  }

  function sendBots(search, seconds) {
    const arrive = () => {
      enter(search, { player: hall.newBot() });
      if (searches.has(search)) sendBots(search, SECONDS_BETWEEN_BOTS);
    };
    search.timers.push(clock.after(seconds, arrive));
  }

  function begin(host, tableType) {
    const search = { tableType, entries: [], timeout: clock.iso(SEARCH_SECONDS), timers: [] };
    searches.add(search);
    search.timers.push(clock.after(SEARCH_SECONDS, () => playersOf(search).filter(isHuman).forEach(withdraw)));
    const usualWait = invite(host, tableType) ? BOTS_AFTER.inviting : BOTS_AFTER.alone;
    if (tableType.tableTypeId !== NEVER_FILLS) sendBots(search, settings.botsAfter ?? usualWait);
    return search;
  }

  socket.on('joinTable', { tableTypeId: filledText }, ({ player, data: { tableTypeId }, reply }) => {
    const { underMaintenance, ludoTables } = document();
    const isWanted = (type) => type.tableTypeId === tableTypeId;
    const tableType = ludoTables.find(isWanted);
    if (underMaintenance) throw new Refusal(503, 'Ludo is under maintenance');
    if (!tableType) throw new Refusal(404, 'That table is no longer offered');
    if (cashTables.tableOf(player)) throw new Refusal(400, 'You are already playing at a table');

    withdraw(player);
    const refund = takeStake(sandbox, player, toHundredths(tableType.amount));
    const search = [...searches].find((other) => isWanted(other.tableType)) ?? begin(player, tableType);
    reply('tableTimeout', { timeout: search.timeout });
    enter(search, { player, refund });
  });

  socket.on('leaveWaitingTable', nothing, ({ player, reply }) => {
    withdraw(player);
    reply('leaveWaitingTableRes', { status: !cashTables.tableOf(player) });
  });

  function ongoingSearches() {
    const isListed = ({ tableTypeId, amount }) => tableTypeId !== NEVER_FILLS && Number(amount) >= LEAST_LISTED_FEE;
    const madeUp = document()
      .ludoTables.filter(isListed)
      .map((tableType, index) => ({ tableType, timeout: clock.iso(SEARCH_SECONDS - 3 * index) }));
    return [...searches, ...madeUp].map(({ tableType, timeout }) => ({
      type: tableType.tableType,
      joinFee: tableType.amount,
      timeout,
    }));
  }

  function unsubscribe({ player }) {
    subscriptions.get(player)?.cancel();
    subscriptions.delete(player);
  }

  socket.on('subscribeMatchingTableList', nothing, ({ player }) => {
    const send = () => socket.emit(player, 'matchingTables', ongoingSearches());
    unsubscribe({ player });
    subscriptions.set(player, clock.every(SECONDS_BETWEEN_LISTS, send));
    send();
  });
  socket.on('unsubscribeMatchingTableList', nothing, unsubscribe);

  return {
    /** The player's way back into their search. */
    wayBack(player) {
      const search = searchOf(player);
      if (!search) return undefined;
      const { tableTypeId, tableType, amount, winnings, maxPlayer } = search.tableType;
      const payload = {
        status: 'waiting',
        tableTypeId,
        gameType: tableType,
        winningAmount: toDecimalText(toHundredths(winnings.at(-1))),
        joinFee: toDecimalText(toHundredths(amount)),
        roomSize: maxPlayer,
        timeout: search.timeout,
        usernames: playersOf(search).map(wire.userDetails),
      };
      return { event: 'reconnectGame', payload };
    },
  };
}
