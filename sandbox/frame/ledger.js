import { Refusal } from './errors.js';

/** "12.5" or 12.5 to 1250. */
export const toHundredths = (amount) => Math.round(Number(amount) * 100);
/** 1250 to "12.50", as money goes on the wire. */
export const toDecimalText = (hundredths) => (hundredths / 100).toFixed(2);

/** One page of a list, for a query with `skip` and `limit`: `{ history, meta }`, or the rows under another key. */
export function page(rows, query, key = 'history') {
  const [skip, limit] = [Number(query.skip), Number(query.limit)];
  return { [key]: rows.slice(skip, skip + limit), meta: { totalCount: rows.length, skip, limit } };
}

/** The profile's statistics spell each game in their own way. */
const STATISTICS_KEYS = { ZizeDureVuzavorive: 'zizeDureVuzavorive', HandCricket: 'handCricket' };

function checkAmount(player, balance, hundredths) {
  if (!(balance in player.balances) || !Number.isInteger(hundredths) || hundredths < 0) {
    throw new Error(`cannot move ${hundredths} hundredths on the balance '${balance}'`);
  }
}

/** Moves money and keeps the histories. Amounts are whole hundredths; a balance is "main", "win" or "bonus". */
export class Ledger {
  #clock;

  constructor(clock) {
    this.#clock = clock;
  }

  /** The balances as the client reads them. */
  wallet({ balances: { main, win, bonus } }) {
    return { main: toDecimalText(main), win: toDecimalText(win), bonus: toDecimalText(bonus) };
  }

  credit(player, balance, hundredths) {
    checkAmount(player, balance, hundredths);
    player.balances[balance] += hundredths;
  }

  /** Refuses with 400 and `message` when the balance is too low. */
  debit(player, balance, hundredths, message = 'Insufficient Wallet Balance') {
    checkAmount(player, balance, hundredths);
    if (player.balances[balance] < hundredths) throw new Refusal(400, message);
    player.balances[balance] -= hundredths;
  }

  /** Takes a fee from the main balance and the rest from the winnings. Returns the receipt that `refund` takes. */
  payFee(player, hundredths, message) {
    const main = Math.min(player.balances.main, hundredths);
    const receipt = { main, win: hundredths - main };
    this.debit(player, 'win', receipt.win, message);
    this.debit(player, 'main', receipt.main, message);
    return receipt;
  }

  refund(player, receipt) {
    this.credit(player, 'main', receipt.main);
    this.credit(player, 'win', receipt.win);
  }

  /** A history, newest first: "deposits", "withdrawals", "bonus", "refunds", "referrals", or a game's id in lower case. */
  rows(player, list) {
    return (player.history[list] ??= []);
  }

  /** Adds a row, stamped with `createdAt`, and returns it so that its status can change later. */
  record(player, list, row) {
    const stamped = { createdAt: this.#clock.iso(), ...row };
    this.rows(player, list).unshift(stamped);
    return stamped;
  }

  /**
   * Ends a player's game: pays the prize, counts the match and adds its history row. `earned` is what the game paid in
   * all, when it paid during the game rather than here.
   */
  settleGame(player, gameId, { won, prize = 0, earned = prize, row }) {
    this.credit(player, 'win', prize);
    const key = STATISTICS_KEYS[gameId] ?? gameId.toLowerCase();
    const statistics = (player.profile.stats[key] ??= { earnedMoney: 0, winMatches: 0, lossMatches: 0 });
    statistics.earnedMoney = (toHundredths(statistics.earnedMoney) + earned) / 100;
    statistics[won ? 'winMatches' : 'lossMatches']++;
    if (row) this.record(player, gameId.toLowerCase(), row);
  }
}
