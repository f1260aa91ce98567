import { Refusal } from '../../frame/errors.js';
import { toHundredths } from '../../frame/ledger.js';
import { botMaker, isHuman } from '../common/bots.js';
import { allowedCrash, crashPoint, multiplierAt } from './curve.js';

const FirstRound = 4800;
/** Rounds that lie in the past when the loop starts, so that the history strip is full from the first look. */
const PastRounds = 30;
const KeptRounds = 60;
const BotPool = 12;
const BotStakes = [10, 20, 50, 100, 200, 500];
const SeedLength = 64;
const PlayerSeedLength = 20;

export const Limits = { minBetAmount: 10, maxBetAmount: 10000, deltaBetAmount: 10 };

/** What the control action "jinsorSetup" changes; see the README. */
const SETTINGS = { windowSeconds: 10, pauseSeconds: 3, tickSeconds: 0.1, bots: 6 };

const amountOf = (hundredths) => hundredths / 100;

/** The one endless loop of rounds that every player of the game shares. */
export class Rounds {
  settings = { ...SETTINGS };
  /** Crash points that a test has laid out for the next rounds. */
  scriptedCrashes = [];
  /** Bets of bots that a test has laid out for the next round: `{ amount, after, cashoutAt }`. */
  scriptedBots = null;
  /** The round under way, or the one that crashed last during the pause. */
  round = null;
  /** Finished rounds, newest first, as the round history lists them. */
  past = [];
  /** Bets made in the pause, which go into the next round. */
  #held = new Map();
  /** Each player's seed, which stays theirs. */
  #seeds = new Map();
  #sandbox;
  #socket;
  #chance;
  #crashes;
  #bots;

  constructor(sandbox, socket) {
    this.#sandbox = sandbox;
    this.#socket = socket;
    this.#chance = sandbox.random.fork('jinsor/rounds');
    this.#crashes = sandbox.random.fork('jinsor/crashes');
    const newBot = botMaker(sandbox.random.fork('jinsor/bots'), 'jinsor');
    this.#bots = Array.from({ length: BotPool }, newBot);
  }

  get isRunning() {
    return this.round !== null;
  }

  /** Begins at the first connection, and goes on for ever. */
  start() {
    if (this.isRunning) return;
    const { clock } = this.#sandbox;
    const length = this.settings.windowSeconds + 10;
    for (let n = PastRounds; n > 0; n--) {
      const players = this.#chance.shuffled(this.#bots).slice(0, this.#chance.integer(1, this.settings.bots || 1));
      this.past.unshift({
        roundNo: String(FirstRound - n),
        crashValue: crashPoint(this.#crashes.next()).toFixed(2),
        serverSeed: this.#chance.id(SeedLength),
        createdAt: clock.iso(-n * length),
        players: players.map((bot) => this.#seedOf(bot)),
      });
    }
    this.#startRound(FirstRound);
  }

  /** What a player sees on connecting: the round, unless it has crashed and the next one has not begun. */
  recordFor(player) {
    const round = this.round;
    if (!round || round.phase === 'crashed') return null;
    const mine = round.bets.get(player);
    const state = mine ? 'playing' : round.phase === 'window' ? '' : 'waiting';
    return {
      roundNo: round.roundNo,
      isReconnected: true,
      multiplierValue: round.multiplier,
      timeout: round.phase === 'window' ? round.deadline : '0',
      playerState: state,
      players: [...round.bets.values()].map((bet) => this.#betRecord(bet, false)),
    };
  }

  /** The player has money in a round that has not crashed yet. */
  hasStake(player) {
    return this.#held.has(player) || (this.round?.phase !== 'crashed' && Boolean(this.round?.bets.has(player)));
  }

  bet(player, amount) {
    const { ledger } = this.#sandbox;
    const round = this.round;
    if (!round) throw new Refusal(400, 'No round is open');
    if (round.phase === 'flying') throw new Refusal(400, 'The round has begun; bet in the next one');
    const inPause = round.phase === 'crashed';
    if ((inPause ? this.#held : round.bets).has(player)) throw new Refusal(400, 'You have bet in this round');
    const stake = toHundredths(amount);
    if (stake < Limits.minBetAmount * 100 || stake > Limits.maxBetAmount * 100) {
      throw new Refusal(400, `A bet is from ${Limits.minBetAmount} to ${Limits.maxBetAmount}`);
    }
    ledger.payFee(player, stake);
    const bet = { player, stake, cashout: 0, multiplier: 0 };
    if (inPause) this.#held.set(player, bet);
    else this.#place(round, bet);
  }

  cashout(player, sent) {
    const { ledger } = this.#sandbox;
    const round = this.round;
    const bet = round?.bets.get(player);
    if (!bet) throw new Refusal(400, 'You have no bet in this round');
    if (round.phase !== 'flying') throw new Refusal(400, round.phase === 'window' ? 'Not yet' : 'The round crashed');
    if (bet.cashout > 0) throw new Refusal(400, 'You have cashed out already');
    const multiplier = Math.min(sent, round.multiplier);
    bet.multiplier = multiplier;
    bet.cashout = Math.round(bet.stake * multiplier);
    if (!player.isBot) ledger.credit(player, 'win', bet.cashout);
    const { userId, username } = this.#identity(player);
    this.#tellAll('cashoutRes', { userId, username, amount: amountOf(bet.cashout), multiplierValue: multiplier });
  }

  /** The round list's page: the running round first, without its crash and seed. */
  history() {
    const round = this.round;
    const running = round && round.phase !== 'crashed' ? [this.#historyRow(round, false)] : [];
    return [...running, ...this.past];
  }

  #startRound(roundNo) {
    const { clock } = this.#sandbox;
    const { windowSeconds } = this.settings;
    const scripted = this.scriptedCrashes.shift();
    this.round = {
      roundNo,
      phase: 'window',
      startedAt: clock.iso(),
      deadline: clock.iso(windowSeconds),
      multiplier: 1,
      seconds: 0,
      crashAt: scripted === undefined ? crashPoint(this.#crashes.next()) : allowedCrash(scripted),
      serverSeed: this.#chance.id(SeedLength),
      bets: new Map(),
    };
    this.#tellAll('roundStarted', { roundNo, roundStartTime: this.round.deadline });
    const held = [...this.#held.values()];
    this.#held.clear();
    for (const bet of held) this.#place(this.round, bet);
    this.#planBots(windowSeconds);
    this.#later(windowSeconds, () => this.#fly());
  }

  #planBots(windowSeconds) {
    const plans = this.scriptedBots ?? this.#drawBotPlans(windowSeconds);
    this.scriptedBots = null;
    const bots = this.#chance.shuffled(this.#bots);
    plans.slice(0, BotPool).forEach((plan, index) => {
      const bot = bots[index];
      this.#later(Math.min(plan.after ?? 0, windowSeconds), () => {
        this.#place(this.round, { player: bot, stake: toHundredths(plan.amount), cashout: 0, multiplier: 0 });
      });
      bot.cashoutAt = plan.cashoutAt ?? null;
    });
  }

  #drawBotPlans(windowSeconds) {
    const count =
      this.settings.bots > 0 ? this.#chance.integer(Math.min(2, this.settings.bots), this.settings.bots) : 0;
    return Array.from({ length: count }, () => ({
      amount: this.#chance.pick(BotStakes),
      after: (this.#chance.next() * 0.8 + 0.1) * windowSeconds,
      cashoutAt: this.#chance.next() < 0.2 ? null : 1.1 + Math.floor(this.#chance.next() * 300) / 100,
    }));
  }

  #place(round, bet) {
    if (round.phase !== 'window' || round.bets.has(bet.player)) return;
    round.bets.set(bet.player, bet);
    this.#tellAll('playerBet', this.#betRecord(bet, true));
  }

  #fly() {
    const round = this.round;
    round.phase = 'flying';
    const { tickSeconds } = this.settings;
    const tick = () => {
      round.seconds += tickSeconds;
      const next = multiplierAt(round.seconds);
      if (next >= round.crashAt) return this.#crash(round);
      round.multiplier = next;
      this.#tellAll('fly', { value: next });
      for (const bet of [...round.bets.values()]) {
        const target = bet.player.isBot ? bet.player.cashoutAt : null;
        if (target && bet.cashout === 0 && next >= target) this.cashout(bet.player, next);
      }
      this.#later(tickSeconds, tick);
    };
    this.#later(tickSeconds, tick);
  }

  #crash(round) {
    const { ledger } = this.#sandbox;
    round.phase = 'crashed';
    round.multiplier = round.crashAt;
    this.#tellAll('crash', { value: round.crashAt });
    this.past.unshift(this.#historyRow(round, true));
    this.past.length = Math.min(this.past.length, KeptRounds);
    for (const bet of round.bets.values()) {
      if (!isHuman(bet.player)) continue;
      const row = {
        roundNo: round.roundNo,
        betAmount: amountOf(bet.stake),
        cashoutAmount: amountOf(bet.cashout),
        multiplierValue: bet.multiplier,
        crashValue: round.crashAt,
      };
      // The cash-out was paid when it was made.
      ledger.settleGame(bet.player, 'Jinsor', { won: bet.cashout > 0, earned: bet.cashout, row });
    }
    this.#later(this.settings.pauseSeconds, () => this.#startRound(round.roundNo + 1));
  }

  #historyRow(round, crashed) {
    return {
      roundNo: String(round.roundNo),
      crashValue: crashed ? round.crashAt.toFixed(2) : '',
      serverSeed: crashed ? round.serverSeed : null,
      createdAt: round.startedAt,
      players: [...round.bets.keys()].map((player) => this.#seedOf(player)),
    };
  }

  #seedOf(player) {
    const { userId, username, avatar } = this.#identity(player);
    if (!this.#seeds.has(player)) this.#seeds.set(player, this.#chance.id(PlayerSeedLength));
    return { avatar, _id: `${userId}-seed`, userId, username, playerSeed: this.#seeds.get(player) };
  }

  #identity(player) {
    return { userId: player.userId, username: player.profile.username, avatar: player.profile.avatar ?? null };
  }

  #betRecord(bet, shouldAnimate) {
    const { userId, username, avatar } = this.#identity(bet.player);
    return {
      avatar,
      userId,
      username,
      betAmount: amountOf(bet.stake),
      cashoutAmount: amountOf(bet.cashout),
      multiplierValue: bet.multiplier,
      shouldAnimate,
    };
  }

  #tellAll(event, payload) {
    this.#socket.broadcast(event, payload);
  }

  #later(seconds, action) {
    this.#sandbox.clock.after(seconds, action);
  }
}
