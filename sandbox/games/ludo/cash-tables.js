import { toDecimalText, toHundredths } from '../../frame/ledger.js';
import { isHuman } from '../common/bots.js';
import * as wire from './wire.js';

const READY_SECONDS = 30;

const shareOf = ({ prize, winners }) => (winners.length > 0 ? Math.floor(prize / winners.length) : 0);

/** The host of every table outside a tournament: prizes, history rows, refunds, and the way back to a table. */
export class CashTables {
  #hall;
  #ledger;
  /** Table to `{ tableTypeId, entries }`. */
  #terms = new Map();
  /** Each player's latest table, until they know how it ended for them. */
  #latest = new Map();

  constructor({ ledger }, hall) {
    this.#hall = hall;
    this.#ledger = ledger;
  }

  /** The table at which the player plays now. */
  tableOf(player) {
    const table = this.#latest.get(player);
    return table?.isOpen && !table.seatOf(player).hasLeft ? table : undefined;
  }

  /** `entries` are `{ player, refund }`; a bot has nothing to be refunded. */
  open({ tableTypeId, tableType, amount, winnings }, entries) {
    const players = entries.map(({ player }) => player);
    const fee = toHundredths(amount);
    const prize = toHundredths(winnings[fee > 0 ? players.length - 2 : 0]);
    const table = this.#hall.open(this, { type: tableType, players, fee, prize, readyIn: READY_SECONDS });
    this.#terms.set(table, { tableTypeId, entries });
    for (const player of players.filter(isHuman)) {
      this.#latest.set(player, table);
      this.#hall.watch(player, table);
      this.#hall.socket.emit(player, 'joinTableRes', wire.tableFor(table, player));
    }
  }

  /** The player's way back to their table, or to the news of how it ended. */
  wayBack(player) {
    const table = this.#latest.get(player);
    if (!table) return undefined;
    const payload = {
      tableTypeId: this.#terms.get(table).tableTypeId,
      tableId: table.id,
      gameType: table.type,
      winningAmount: toDecimalText(table.prize),
      joinFee: toDecimalText(table.fee),
      roomSize: table.seats.length,
      table: wire.tableFor(table, player),
      ...this.#progress(table, player),
    };
    const onSent = () => (this.tableOf(player) ? this.#hall.watch(player, table) : this.#latest.delete(player));
    return { event: 'reconnectGame', payload, onSent };
  }

  onAbsence(table) {
    table.discard();
    this.#hall.tell(table, 'discardGame', { tableId: table.id });
    for (const { player, refund } of this.#terms.get(table).entries) {
      if (player.isBot || table.seatOf(player).hasLeft) continue;
      refund();
      this.#forgetIfTold(player);
    }
  }

  onLeft(table, seat) {
    this.#settle(table, seat);
  }

  onFinished(table) {
    for (const seat of table.present) this.#settle(table, seat);
    this.#hall.tell(table, 'gameFinished', wire.result(table, shareOf(table)));
  }

  #progress(table, player) {
    if (this.tableOf(player)) return { status: 'started', ...wire.gameTableData(table) };
    if (table.status === 'discarded') return { status: 'gameDiscarded' };
    return { status: 'completed', ...(table.isOpen ? { winner: '' } : wire.result(table, shareOf(table))) };
  }

  #settle(table, seat) {
    if (seat.player.isBot) return;
    const won = table.winners.includes(seat);
    const prize = won ? shareOf(table) : 0;
    this.#ledger.settleGame(seat.player, 'Ludo', { won, prize, row: wire.historyRow(table, won, prize) });
    this.#forgetIfTold(seat.player);
  }

  #forgetIfTold(player) {
    if (this.#hall.isConnected(player)) this.#latest.delete(player);
  }
}
