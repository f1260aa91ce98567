import { Refusal } from '../../../frame/errors.js';
import { toDecimalText } from '../../../frame/ledger.js';
import { isHuman } from '../../common/bots.js';
import { takeStake } from '../../common/stakes.js';
import { PAYOUT } from '../catalogue.js';
import { MODES } from '../rules.js';
import { historyRow } from '../wire.js';
import { Bracket } from './bracket.js';
import * as wire from './wire.js';

/** In seconds before a start. A client that asks its player needs more than eight for the announcement. */
const LEAD = { reminder: 60, registrationEnd: 20, announcement: 15 };
const BREAK_SECONDS = 30;
/** A round does not wait longer than this for a player who stays away. */
const READY_SECONDS = 10;
/** The client listens for a round's verdict only once it has shown the round's end. */
const VERDICT_SECONDS = 0.5;
/** Time to read why a tournament was stopped, before its table goes. */
const DISCARD_SECONDS = 5;
/** About what the players of one table score between them in a round. */
const TABLE_SCORES = [40, 240];

/** A knockout from registration to prizes, and the host of its tables. Only tables with a real player are played. */
export class Tournament {
  /** "created", "started", "completed" or "terminated". */
  status = 'created';
  bracket = new Bracket();
  /** Player to the function that refunds their fee. */
  entrants = new Map();
  /** The start of each round that has one yet, in milliseconds. */
  roundStarts = [];
  /** Those whose opponents will not turn up in their next round. */
  byes = new Set();
  /** Those who went out, or won, while they were not connected. */
  uninformed = new Set();
  #sandbox;
  #hall;
  #random;
  #timers = [];

  /** `fee` is in hundredths, and `prizes` lists `[first rank, last rank, percentage for each]`. */
  constructor(sandbox, hall, { id, name, fee, playersPerGame, rounds, prizes, startsIn, isRepeatable = false }) {
    this.#sandbox = sandbox;
    this.#hall = hall;
    this.#random = sandbox.random.fork(`ludo/${id}`);
    Object.assign(this, { id, name, fee, playersPerGame, rounds, prizes, isRepeatable });
    this.size = playersPerGame ** rounds;
    this.pool = Math.round(fee * this.size * PAYOUT);
    this.botCount = Math.floor(this.size / 2);

    const now = sandbox.clock.now();
    const startAt = now + startsIn * 1000;
    this.roundStarts.push(startAt);
    this.createdAt = Math.min(now, startAt - LEAD.reminder * 1000);
    this.registerTill = startAt - LEAD.registrationEnd * 1000;
    this.endAt = startAt + rounds * (MODES.tournament.matchSeconds + BREAK_SECONDS) * 1000;
  }

  get isActive() {
    return this.status === 'created' || this.status === 'started';
  }

  get isJoinable() {
    return this.status === 'created' && this.#sandbox.clock.now() < this.registerTill;
  }

  get joinedCount() {
    return this.entrants.size + this.botCount;
  }

  get roundNo() {
    return this.bracket.rounds.length;
  }

  /** A round that has no start yet begins a break after the latest end of the one before. */
  startOf(roundNo) {
    if (this.roundStarts[roundNo - 1]) return this.roundStarts[roundNo - 1];
    const ends = this.#openTables().map(({ endAt }) => Date.parse(endAt));
    return Math.max(this.roundStarts.at(-1), ...ends) + BREAK_SECONDS * 1000;
  }

  prizeAt(rank) {
    const [, , percentage = 0] = this.prizes.find(([first, last]) => rank >= first && rank <= last) ?? [];
    return Math.floor((this.pool * percentage) / 100);
  }

  /** Nothing while the player is still in. */
  prizeOf(player) {
    const isSettled = this.status === 'completed' || this.bracket.isOut(player);
    return isSettled ? this.prizeAt(this.bracket.rankOf(player)) : 0;
  }

  schedule() {
    const [startAt] = this.roundStarts;
    const remind = () => this.#hall.socket.emit([...this.entrants.keys()], 'tournamentWillStart', wire.reminder(this));
    const remindAt = startAt - LEAD.reminder * 1000;
    if (remindAt > this.#sandbox.clock.now()) this.#at(remindAt, remind);
    this.#at(startAt - LEAD.announcement * 1000, () => {
      this.fill();
      this.status = 'started';
      this.#announceRound(this.#field());
    });
  }

  /** Plays it out at once, with a player who neither pays nor is paid: a tournament of the past. */
  makeUp(player) {
    this.entrants.set(player, () => {});
    this.botCount = this.size - 1;
    for (let field = this.#field(); field.length > 1; field = this.bracket.winners) {
      this.#draw(field).forEach((group) => this.#makeUpResult(group));
    }
    this.status = 'completed';
  }

  join(player) {
    if (this.entrants.has(player)) throw new Refusal(400, 'You have already joined this tournament.');
    if (!this.isJoinable) throw new Refusal(400, 'Registration has closed.');
    if (this.joinedCount >= this.size) throw new Refusal(400, 'This tournament is full.');
    this.entrants.set(player, takeStake(this.#sandbox, player, this.fee));
    this.#hall.socket.broadcast('tournamentChanged', wire.changed(this));
  }

  /** Gives every free place to a bot. */
  fill() {
    this.botCount = this.size - this.entrants.size;
    this.#hall.socket.broadcast('tournamentChanged', wire.changed(this));
  }

  cancel() {
    this.status = 'terminated';
    for (const timer of this.#timers) timer.cancel();
  }

  /** Cancels it, gives the fees back and tells everybody why. */
  terminate(reason) {
    const { clock, ledger } = this.#sandbox;
    this.cancel();
    for (const table of this.#openTables()) {
      table.discard();
      clock.after(DISCARD_SECONDS, () => this.#hall.tell(table, 'discardGame', { tableId: table.id }));
    }
    const refund = { orderId: `REF-${this.id}`, amount: toDecimalText(this.fee), status: 'refund', game: 'ludo' };
    for (const [player, giveBack] of this.entrants) {
      giveBack();
      ledger.record(player, 'refunds', { ...refund, type: 'ludoTournamentRefund', ...wire.identity(this) });
    }
    this.#hall.socket.broadcast('tournamentForceTerminated', { ...wire.identity(this), reason });
  }

  onAbsence(table) {
    table.begin();
  }

  onLeft(_table, { player }) {
    this.#noteIfAway(player);
  }

  /** A tie goes to the first in the order of play. */
  onFinished(table) {
    const { roundNo } = this;
    const group = this.bracket.rounds.at(-1).find(({ code }) => code === table.id);
    for (const { id, player } of table.seats) group.scores.set(player, table.position.score(id));
    group.winner = (table.winners[0] ?? table.present[0]).player;
    this.#closeRoundIfDecided();

    this.#hall.tell(table, 'roundFinished', wire.roundFinished(group, roundNo));
    for (const { player } of table.present) {
      if (player !== group.winner || this.status === 'completed') this.#noteIfAway(player);
      const sendVerdict = () => this.#hall.socket.emit(player, 'tournamentFinished', wire.verdict(this, player));
      this.#sandbox.clock.after(VERDICT_SECONDS, sendVerdict);
    }
  }

  #at(time, action) {
    const { clock } = this.#sandbox;
    this.#timers.push(clock.after((time - clock.now()) / 1000, action));
  }

  #openTables() {
    return (this.bracket.rounds.at(-1) ?? []).flatMap(({ table }) => (table?.isOpen ? [table] : []));
  }

  #noteIfAway(player) {
    if (isHuman(player) && !this.#hall.isConnected(player)) this.uninformed.add(player);
  }

  #field() {
    return [...this.entrants.keys(), ...Array.from({ length: this.botCount }, this.#hall.newBot)];
  }

  #draw(field) {
    return this.bracket.draw(field, this.playersPerGame, () => this.#random.id(8).toUpperCase());
  }

  #announceRound(field) {
    const groups = this.#draw(field);
    const startAt = this.roundStarts.at(-1);
    for (const group of groups.filter(({ players }) => players.some(isHuman))) this.#seat(group, startAt);
    this.#at(startAt, () => {
      for (const group of groups.filter(({ table }) => !table)) this.#makeUpResult(group);
      for (const group of groups.filter(({ table }) => table?.seats.length === 1)) group.winner = group.players[0];
      this.#closeRoundIfDecided();
    });
  }

  #seat(group, startAt) {
    const hasBye = this.byes.delete(group.players[0]);
    const players = hasBye ? group.players.filter(isHuman) : group.players;
    const startsIn = (startAt - this.#sandbox.clock.now()) / 1000;
    const terms = { type: 'tournament', fee: this.fee, prize: this.pool, startsIn, readyIn: READY_SECONDS };
    group.table = this.#hall.open(this, { ...terms, id: group.code, players });
    // A player who is alone is shown a table, but plays no match at it.
    if (players.length === 1) group.table.discard();
    for (const player of players.filter(isHuman)) {
      this.#hall.socket.emit(player, 'roundWillStart', wire.round(this, group, this.roundNo, player));
    }
  }

  #makeUpResult(group) {
    const range = TABLE_SCORES.map((score) => score / this.playersPerGame);
    for (const player of group.players) group.scores.set(player, this.#random.integer(...range));
    group.winner = group.players.reduce((a, b) => (group.scores.get(b) > group.scores.get(a) ? b : a));
  }

  #closeRoundIfDecided() {
    const { clock } = this.#sandbox;
    const isClosed = this.status !== 'started' || this.roundStarts.length > this.roundNo;
    if (isClosed || !this.bracket.isRoundDecided) return;

    const isFinal = this.roundNo === this.rounds;
    for (const row of this.bracket.standings(this.roundNo)) {
      if (isHuman(row.player) && (isFinal || !row.isThrough)) this.#pay(row);
    }
    if (isFinal) {
      this.status = 'completed';
      this.endAt = clock.now();
    } else {
      this.roundStarts.push(clock.now() + BREAK_SECONDS * 1000);
      this.#at(this.roundStarts.at(-1) - LEAD.announcement * 1000, () => this.#announceRound(this.bracket.winners));
    }
  }

  #pay({ player, rank }) {
    const prize = this.prizeAt(rank);
    const row = historyRow(this.bracket.pathOf(player).at(-1).group.table, prize > 0, prize);
    this.#sandbox.ledger.settleGame(player, 'Ludo', { won: prize > 0, prize, row });
  }
}
