import { Malformed, Refusal } from '../../frame/errors.js';
import { Innings, RUN_VALUES, winnersOf } from './rules.js';

/** Balls that a player may miss in a row before they are removed. */
export const MISSES_ALLOWED = 3;

/**
 * One match of two innings. `seats` are `{ id, player }`, PL1 first. The host hears `onLeft(table, seat)` and
 * `onFinished(table)`, and `tell(table, event, payload)` and `tellEach(table, payloadOf)` reach the seated players.
 */
export class Table {
  /** "starting" while an innings is announced, "playing" while its balls go on, then "finished". */
  status = 'starting';
  innings = [];
  /** The ball under way: `{ number, picks, timeout }`, or nothing between balls. */
  ball;
  /** The latest "turnEnd" of the innings under way. */
  lastBallEnd;
  winners = [];
  #host;
  #clock;
  #settings;
  #choose;
  #timers = [];

  /** `toss(ids)` gives the id of the seat that bats first, and `choose(runs)` a bot's pick among those open. */
  constructor({ clock, settings, toss, choose }, host, { id, tableType, seats, fee, prize }) {
    Object.assign(this, { id, tableType, fee, prize });
    this.#host = host;
    this.#clock = clock;
    this.#settings = settings;
    this.#choose = choose;
    this.seats = seats.map(({ id: seatId, player }) => ({ id: seatId, player, hasLeft: false, misses: 0 }));
    this.startedAt = clock.iso();
    const batting = this.seat(toss(this.seats.map(({ id: seatId }) => seatId))) ?? this.seats[0];
    this.#announce(
      batting,
      this.seats.find((seat) => seat !== batting),
      0,
      settings.tossSeconds,
    );
  }

  get isOpen() {
    return this.status !== 'finished';
  }

  get present() {
    return this.seats.filter((seat) => !seat.hasLeft);
  }

  get current() {
    return this.innings.at(-1);
  }

  seat(id) {
    return this.seats.find((seat) => seat.id === id);
  }

  seatOf(player) {
    return this.seats.find((seat) => seat.player === player);
  }

  /** "batsman" or "bowler" in the innings under way. */
  roleOf({ id }) {
    return this.current.batting === id ? 'batsman' : 'bowler';
  }

  /** Runs scored and wickets lost by the player as a batsman, so far. */
  battingOf({ id }) {
    const innings = this.innings.find(({ batting }) => batting === id);
    return { score: innings?.score ?? 0, wickets: innings?.wickets ?? 0 };
  }

  /** `event` is "bat" or "bowl", which must be the sender's part. */
  pick(seat, event, { runs, turnNo }) {
    const expected = this.roleOf(seat) === 'batsman' ? 'bat' : 'bowl';
    if (event !== expected) throw new Malformed(`${seat.id} is the ${this.roleOf(seat)} and must ${expected}`);
    if (!this.ball || turnNo !== this.ball.number) {
      throw new Refusal(400, 'That ball is over', { tableId: this.id });
    }
    if (this.ball.picks.has(seat.id)) throw new Refusal(400, 'You have picked already', { tableId: this.id });
    if (!this.current.canPick(seat.id, runs)) throw new Malformed(`${seat.id} may not pick ${runs} any more`);
    seat.misses = 0;
    this.ball.picks.set(seat.id, runs);
    if (this.ball.picks.size === this.present.length) this.#endBall();
  }

  /** The leaver hears it too; the one left wins. */
  leave(seat) {
    if (seat.hasLeft || !this.isOpen) throw new Refusal(400, 'You have left that table', { tableId: this.id });
    this.#host.tell(this, 'playerLeft', { tableId: this.id, playerId: seat.id });
    seat.hasLeft = true;
    this.#host.onLeft(this, seat);
    this.finish(this.present);
  }

  finish(winners) {
    if (!this.isOpen) return;
    this.status = 'finished';
    this.ball = undefined;
    this.#cancelTimers();
    this.winners = winners;
    this.#host.onFinished(this);
  }

  /** The limits that a seat has left in the innings under way, as text. */
  limitsOf({ id }) {
    return this.current.limits[id].map(String);
  }

  #announce(batting, bowling, target, seconds) {
    this.status = 'starting';
    this.lastBallEnd = undefined;
    const number = this.innings.length + 1;
    const wickets = Number(this.tableType.wickets);
    this.innings.push(new Innings({ number, batting: batting.id, bowling: bowling.id, wickets, target }));
    this.startsAt = this.#clock.iso(seconds);
    this.#host.tell(this, 'inningStarted', this.inningsRecord);
    this.#after(seconds, () => {
      this.status = 'playing';
      this.#startBall(1);
    });
  }

  /** "inningStarted" of the innings under way. */
  get inningsRecord() {
    const { number, target, totalWickets } = this.current;
    return {
      tableId: this.id,
      innings: number,
      winAmount: (this.prize / 100).toFixed(2),
      targetScore: String(target),
      totalWickets,
      startGameTimeout: this.startsAt,
      players: this.seats.map((seat) => {
        const { score, wickets } = this.battingOf(seat);
        return { playerId: seat.id, role: this.roleOf(seat), score: String(score), wickets: String(wickets) };
      }),
    };
  }

  /** "turnStart" of the ball under way, as a seat hears it. */
  ballRecord(seat) {
    const { batting, bowling } = this.current;
    return {
      tableId: this.id,
      timeout: this.ball.timeout,
      playerRole: this.roleOf(seat),
      turnNo: this.ball.number,
      batsmanRunsLimit: this.current.limits[batting].map(String),
      bowlersRunsLimit: this.current.limits[bowling].map(String),
    };
  }

  #startBall(number) {
    const seconds = this.#settings.turnSeconds;
    this.ball = { number, picks: new Map(), timeout: this.#clock.iso(seconds) };
    this.#host.tellEach(this, 'turnStart', (seat) => this.ballRecord(seat));
    this.#after(seconds, () => this.#endBall());
    for (const seat of this.present.filter(({ player }) => player.isBot)) {
      this.#after(this.#settings.pace, () => this.#botPicks(seat));
    }
  }

  #botPicks(seat) {
    if (!this.ball || this.ball.picks.has(seat.id)) return;
    const open = Array.from({ length: RUN_VALUES }, (_, i) => i + 1).filter((runs) =>
      this.current.canPick(seat.id, runs),
    );
    this.pick(seat, this.roleOf(seat) === 'batsman' ? 'bat' : 'bowl', {
      runs: this.#choose(open),
      turnNo: this.ball.number,
    });
  }

  #endBall() {
    const { ball, current } = this;
    if (!ball) return;
    this.ball = undefined;
    this.#cancelTimers();
    const pickOf = (id) => ball.picks.get(id) ?? 0;
    const { isOut } = current.ball(pickOf(current.batting), pickOf(current.bowling));
    this.lastBallEnd = {
      turnNo: ball.number,
      isOut,
      players: this.seats.map((seat) => {
        const { score, wickets } = this.battingOf(seat);
        return {
          playerId: seat.id,
          runs: pickOf(seat.id),
          role: this.roleOf(seat),
          score: String(score),
          wickets: String(wickets),
          oversScore: [...current.balls],
        };
      }),
    };
    this.#host.tell(this, 'turnEnd', this.lastBallEnd);

    const absent = this.present.find((seat) => !ball.picks.has(seat.id) && ++seat.misses >= MISSES_ALLOWED);
    if (absent) return this.leave(absent);
    // The innings' last ball stays a little longer, for its score to be read before the next innings resets it.
    this.#after(current.isOver ? this.#settings.breakSeconds : this.#settings.readSeconds, () => {
      if (!current.isOver) return this.#startBall(ball.number + 1);
      if (this.innings.length === 2) return this.finish(winnersOf(...this.innings).map((id) => this.seat(id)));
      const [batting, bowling] = [this.seat(current.bowling), this.seat(current.batting)];
      this.#announce(batting, bowling, current.score + 1, this.#settings.startSeconds);
    });
  }

  #cancelTimers() {
    for (const timer of this.#timers) timer.cancel();
    this.#timers = [];
  }

  #after(seconds, action) {
    this.#timers.push(this.#clock.after(seconds, action));
  }
}
