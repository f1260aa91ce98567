import { Refusal } from '../../frame/errors.js';
import { toHundredths } from '../../frame/ledger.js';
import { isHuman } from '../common/bots.js';
import * as wire from './wire.js';

/** What a bot's entry scores: a game's points and bonuses, in halves. */
const BOT_HALF_POINTS = [80, 640];

/** An entry counts as lost until its tournament ends with a prize for it. */
function statisticsOf({ profile }) {
  return (profile.stats.zizeDureVuzavorive ??= { earnedMoney: 0, winMatches: 0, lossMatches: 0 });
}

/**
 * One tournament: its entries, its leaderboard and its prizes. Money is in hundredths, times in milliseconds. A row is
 * `{ player, score, entryNo, endedAt }`, and a player is either an account or a bot's profile.
 */
export class Tournament {
  /** Finished entries, in the order in which they ended. */
  rows = [];
  /** A made-up past is only history: the players' statistics leave it out. */
  countsInStatistics = true;
  /** Player to the number of entries bought, the running one included. */
  bought = new Map();
  isTerminated = false;
  #sandbox;
  #settled = false;
  #settlement;

  constructor(sandbox, { id, name, fee, pool, perPlayer, total, prizes, age, endsIn }, bots) {
    const { clock } = sandbox;
    this.#sandbox = sandbox;
    Object.assign(this, { id, name, perPlayer, total });
    this.fee = toHundredths(fee);
    this.pool = toHundredths(pool);
    this.prizes = prizes.map(([minRank, maxRank, amount]) => [minRank, maxRank, toHundredths(amount)]);
    this.createdAt = clock.now() - age * 1000;
    this.endAt = clock.now() + endsIn * 1000;
    for (const bot of bots) this.#addBotRow(bot);
    if (endsIn > 0) this.#settlement = clock.after(endsIn, () => this.settle());
  }

  get isLive() {
    return !this.isTerminated && this.#sandbox.clock.now() < this.endAt;
  }

  get status() {
    if (this.isTerminated) return 'terminated';
    return this.isLive ? 'live' : 'completed';
  }

  /** Entries sold, bots' included. */
  get sold() {
    return [...this.bought.values()].reduce((sum, count) => sum + count, 0);
  }

  entriesOf(player) {
    return this.bought.get(player) ?? 0;
  }

  /** Rows by score, the earlier first among equals, each with its rank. */
  get standings() {
    const order = [...this.rows].sort((a, b) => b.score - a.score || a.endedAt - b.endedAt);
    return order.map((row, index) => ({ ...row, rank: index + 1 }));
  }

  standingsOf(player) {
    return this.standings.filter((row) => row.player === player);
  }

  prizeAt(rank) {
    return this.prizes.find(([minRank, maxRank]) => rank >= minRank && rank <= maxRank)?.[2] ?? 0;
  }

  /** What a row wins, which is known only once the tournament has ended. */
  winningsOf(row) {
    return this.status === 'completed' ? this.prizeAt(row.rank) : 0;
  }

  /** Refuses an entry that cannot be sold, and counts one that is. */
  sell(player) {
    if (!this.isLive) throw new Refusal(400, 'This tournament has ended');
    if (this.sold >= this.total) throw new Refusal(400, 'The tournament is full');
    if (this.entriesOf(player) >= this.perPlayer) throw new Refusal(400, 'You have played all your entries');
    this.bought.set(player, this.entriesOf(player) + 1);
    return this.entriesOf(player);
  }

  /** Gives back an entry whose fee could not be taken. */
  unsell(player) {
    this.bought.set(player, this.entriesOf(player) - 1);
  }

  /** Adds the row of a finished entry, and returns its rank. `extra` may set `endedAt` and a player's `historyRow`. */
  record(player, score, entryNo, extra = {}) {
    this.rows.push({ player, score, entryNo, endedAt: this.#sandbox.clock.now(), ...extra });
    if (isHuman(player) && this.countsInStatistics) statisticsOf(player).lossMatches++;
    return this.standings.find((ranked) => ranked.player === player && ranked.entryNo === entryNo).rank;
  }

  /** Pays the prizes of the players' rows, and sets their history rows' winnings. `paid` is for a made-up past. */
  settle({ paid = false } = {}) {
    if (this.#settled) return;
    this.#settled = true;
    this.#settlement?.cancel();
    const { ledger } = this.#sandbox;
    for (const row of this.standings.filter(({ player }) => isHuman(player))) {
      const prize = this.winningsOf(row);
      if (row.historyRow) row.historyRow.winAmount = wire.money(prize);
      if (prize === 0) continue;
      if (!paid) ledger.credit(row.player, 'win', prize);
      if (!this.countsInStatistics) continue;
      const statistics = statisticsOf(row.player);
      statistics.lossMatches--;
      statistics.winMatches++;
      statistics.earnedMoney = (toHundredths(statistics.earnedMoney) + prize) / 100;
    }
  }

  /** Ends the tournament now. */
  end() {
    this.endAt = Math.min(this.endAt, this.#sandbox.clock.now());
    this.settle();
  }

  #addBotRow(bot) {
    const random = this.#sandbox.random.fork(`megatournament/${this.id}/${bot.userId}`);
    this.bought.set(bot, 1);
    const endedAt = this.createdAt + (this.rows.length + 1) * 1000;
    this.record(bot, random.integer(...BOT_HALF_POINTS) / 2, 1, { endedAt });
  }
}
