import { Refusal } from '../../frame/errors.js';
import { toDecimalText, toHundredths } from '../../frame/ledger.js';
import { compare } from './hands.js';
import { canGoAllIn, isRaiseWithin, offer, previousActive } from './rules.js';
import * as wire from './wire.js';

const money = toDecimalText;
const IN_PLAY = ['playing', 'sideshow'];

/** One table: its seats, rounds, turns and timers. Amounts are whole hundredths. */
export class Table {
  status = 'waiting';
  roundNo = 0;
  /** Counts the turns, so that a bot's late move can tell that its turn has gone. */
  turnNumber = 0;
  dealerId = '';
  currentTurn = '';
  pot = 0;
  chaal = 0;
  limit = 0;
  timeout = '';
  rebuyTimeout = '';
  commonCard = '';
  hidden = true;
  /** `{ start, receive, accepted, winner, timeout }` while a side show runs. */
  sideshow = null;
  /** `{ pot, shares, won, shown }` from the end of a round until the next begins. */
  roundEnd = null;
  /** The seats dealt into the round, in the order of the list. */
  dealtIn = [];
  /** The rows of the round history. */
  rounds = [];
  #hall;
  #timer;
  #turnsTaken = 0;

  constructor(hall, { id, type, seats, timeout }) {
    this.#hall = hall;
    this.clock = hall.clock;
    this.id = id;
    this.type = type;
    this.seats = seats;
    this.timeout = timeout;
    this.boot = toHundredths(type.initialBetAmount);
    this.potLimit = toHundredths(type.potLimit);
  }

  get settings() {
    return this.#hall.settings;
  }

  get isOpen() {
    return this.status !== 'gameEnd';
  }

  get present() {
    return this.seats.filter((seat) => !seat.hasLeft);
  }

  get humans() {
    return this.present.filter((seat) => !seat.player.isBot).map(({ player }) => player);
  }

  seatOf(player) {
    return this.seats.find((seat) => seat.player === player && !seat.hasLeft);
  }

  seat(id) {
    return this.present.find((seat) => seat.id === id);
  }

  /** The seats that `viewer` has been told of, in the order of his list. */
  listed() {
    return this.present.filter((seat) => seat.isAnnounced);
  }

  get inHand() {
    return this.listed().filter((seat) => seat.active || seat.allin);
  }

  /** What the turn's player may do now. */
  offerTo(seat) {
    return offer({ chaal: this.chaal, limit: this.limit, order: this.listed() }, seat);
  }

  tell(event, payload) {
    this.#hall.socket.emit(this.humans, event, payload);
  }

  tellEach(event, payloadFor) {
    for (const player of this.humans) this.#hall.socket.emit(player, event, payloadFor(player));
  }

  #after(seconds, action) {
    this.#timer?.cancel();
    this.#timer = this.clock.after(seconds, action);
  }

  // The course of a round.

  /** The players announced so far hear of the others one after another, then the first round begins. */
  seatLatecomers() {
    const latecomer = this.seats.find((seat) => !seat.isAnnounced);
    if (!latecomer) return this.#after(this.settings.gapSeconds, () => this.startRound());
    this.#after(this.settings.joinSeconds, () => {
      latecomer.isAnnounced = true;
      this.tell('playerJoined', wire.playerRecord(this, latecomer, null));
      this.seatLatecomers();
    });
  }

  startRound() {
    if (this.present.length < 2) return this.endGame();
    const players = this.listed();
    const previous = players.findIndex(({ id }) => id === this.dealerId);
    this.dealerId = previous < 0 ? this.#hall.chance.pick(players).id : players[(previous + 1) % players.length].id;
    Object.assign(this, { status: 'roundStarted', currentTurn: '', pot: 0, chaal: this.boot, limit: this.potLimit });
    Object.assign(this, { commonCard: '', hidden: true, sideshow: null, roundEnd: null, rebuyTimeout: '' });
    this.roundNo++;
    for (const seat of players) {
      Object.assign(seat, { active: true, seen: false, chaalAfterSeen: false, allin: false, packed: false });
      Object.assign(seat, { sidepot: 0, lastBet: 0, contributed: 0, cards: [] });
    }
    this.timeout = this.clock.iso(this.settings.roundStartSeconds);
    this.tellEach('roundStarted', (player) => wire.tableRecord(this, player));
    this.#after(this.settings.roundStartSeconds, () => this.#collectBoot());
  }

  #collectBoot() {
    if (this.present.length < 2) return this.endGame();
    this.status = 'initialBet';
    this.timeout = this.clock.iso(this.settings.bootSeconds);
    this.dealtIn = this.inHand;
    for (const seat of this.dealtIn) this.#pay(seat, this.boot);
    this.tell('initialBet', { status: this.status, timeout: this.timeout });
    this.#after(this.settings.bootSeconds, () => this.#deal());
  }

  #deal() {
    const { hands = {}, common } = this.#hall.takeDeck();
    const planned = new Set([...Object.values(hands).flat(), common].filter(Boolean));
    const deck = this.#hall.shuffledDeck().filter((card) => !planned.has(card));
    for (const seat of this.dealtIn) seat.cards = hands[seat.id] ?? deck.splice(0, 3);
    this.commonCard = common ?? deck.shift();
    this.status = 'dealCards';
    this.timeout = this.clock.iso(this.settings.dealSeconds);
    for (const seat of this.dealtIn) {
      if (!seat.player.isBot)
        this.#hall.socket.emit(seat.player, 'dealCards', { firstCard: seat.cards[0], timeout: this.timeout });
    }
    this.#turnsTaken = 0;
    this.#after(this.settings.dealSeconds, () => {
      this.status = 'playing';
      this.#nextTurn(this.seat(this.dealerId) ?? this.dealtIn.at(-1));
    });
  }

  /** The next turn after `previous`, or the end of the round when betting is over. */
  #nextTurn(previous) {
    const inHand = this.inHand;
    if (inHand.length <= 1) return this.#finishRound(inHand, false);
    if (inHand.filter((seat) => seat.active).length <= 1 || this.pot >= this.potLimit) {
      return this.#finishRound(inHand, true);
    }
    if (this.hidden && this.#turnsTaken >= this.dealtIn.length) this.#reveal();

    const order = this.listed();
    const from = order.indexOf(previous);
    const seat = [...order.slice(from + 1), ...order.slice(0, from + 1)].find((other) => other.active);
    this.currentTurn = seat.id;
    this.turnNumber++;
    this.limit = Math.max(0, this.potLimit - this.pot);
    seat.chaalAfterSeen = seat.seen && this.hidden;
    this.timeout = this.clock.iso(this.settings.turnSeconds);
    this.tell('turnTimeout', {
      playerId: seat.id,
      timeout: this.timeout,
      playerAmount: money(seat.stack),
      potAmount: money(this.pot),
      chaalAmount: money(this.chaal),
      limitAmount: money(this.limit),
      gameStatus: this.status,
      chaalAfterSeen: seat.chaalAfterSeen,
    });
    this.#after(this.settings.turnSeconds, () => this.pack(seat));
    if (seat.player.isBot) this.#hall.botTurn(this, seat);
  }

  #endTurn(seat) {
    this.#turnsTaken++;
    this.currentTurn = '';
    this.#after(this.settings.gapSeconds, () => this.#nextTurn(seat));
  }

  #reveal() {
    this.hidden = false;
    for (const seat of this.dealtIn) seat.chaalAfterSeen = false;
    for (const seat of this.dealtIn.filter((other) => !other.player.isBot && !other.hasLeft)) {
      const payload = {
        chaalAmount: money(this.chaal),
        commonCard: this.commonCard,
        playerCardsInfo: wire.handInfo(this, seat),
      };
      this.#hall.socket.emit(seat.player, 'revealCards', payload);
    }
  }

  #pay(seat, amount) {
    seat.stack -= amount;
    seat.contributed += amount;
    seat.lastBet = amount;
    this.pot += amount;
  }

  /** Every layer of the pot goes to the best hand of those who paid into it and did not pack; ties share it. */
  #finishRound(contenders, isShow) {
    this.#timer?.cancel();
    this.hidden = false;
    this.status = 'roundEnded';
    this.currentTurn = '';
    const shares = new Map();
    const won = new Set();
    const give = (seat, amount) => shares.set(seat, (shares.get(seat) ?? 0) + amount);
    if (contenders.length === 1) {
      give(contenders[0], this.pot);
      won.add(contenders[0]);
    } else {
      const levels = [...new Set(this.dealtIn.map((seat) => seat.contributed))].sort((a, b) => a - b);
      let below = 0;
      for (const level of levels) {
        const layer = this.dealtIn.reduce(
          (sum, seat) => sum + Math.max(0, Math.min(seat.contributed, level) - below),
          0,
        );
        const payers = this.dealtIn.filter((seat) => seat.contributed >= level);
        below = level;
        // What nobody else matched goes back, and wins nothing.
        if (payers.length === 1 && contenders.includes(payers[0])) {
          give(payers[0], layer);
          continue;
        }
        const eligible = contenders.filter((seat) => seat.contributed >= level);
        const candidates = eligible.length > 0 ? eligible : contenders;
        const hands = candidates.map((seat) => [seat, wire.handOf(this, seat)]);
        const best = hands.reduce((top, [, hand]) => (compare(hand, top) > 0 ? hand : top), hands[0][1]);
        const winners = hands.filter(([, hand]) => compare(hand, best) === 0).map(([seat]) => seat);
        const each = Math.floor(layer / winners.length);
        winners.forEach((seat, index) => {
          give(seat, each + (index === 0 ? layer - each * winners.length : 0));
          won.add(seat);
        });
      }
    }
    for (const [seat, amount] of shares) seat.stack += amount;
    for (const seat of this.dealtIn) seat.sidepot = 0;
    this.roundEnd = { pot: this.pot, shares, won, shown: isShow ? contenders : [] };
    this.pot = 0;
    this.rounds.unshift(wire.roundRow(this));
    this.tellEach('roundEnded', (player) => wire.roundEndFor(this, player));
    this.#after(this.settings.roundEndSeconds, () => this.#offerRebuys());
  }

  #offerRebuys() {
    if (this.roundNo >= this.settings.rounds || this.present.length < 2) return this.endGame();
    const needy = this.present.filter((seat) => seat.stack <= this.boot);
    if (needy.length === 0) return this.startRound();
    this.rebuyTimeout = this.clock.iso(this.settings.rebuySeconds);
    for (const seat of needy) {
      seat.rebuying = true;
      this.tellEach('rebuyReq', (player) => {
        const isOwn = seat.player === player;
        return {
          playerId: seat.id,
          currentAmount: money(seat.stack),
          walletBalance: isOwn ? wire.walletOf(player) : '0',
          timeout: this.rebuyTimeout,
        };
      });
      if (seat.player.isBot) this.#hall.botRebuy(this, seat);
    }
    // Each who let the offer run out leaves, and the last one's leaving starts the next round.
    this.#after(this.settings.rebuySeconds, () => {
      for (const seat of this.present.filter((other) => other.rebuying)) this.leave(seat);
    });
  }

  rebuy(seat, amount) {
    if (!seat.rebuying) throw new Refusal(400, 'No rebuy is offered to you', { tableId: this.id });
    const most = Math.min(this.potLimit - seat.stack, seat.player.isBot ? Infinity : this.#hall.walletOf(seat.player));
    if (amount < toHundredths(this.type.minJoinAmount) || amount > most) {
      throw new Refusal(400, 'That amount cannot be bought', { tableId: this.id });
    }
    if (!seat.player.isBot) this.#hall.buyIn(seat.player, amount);
    seat.stack += amount;
    seat.boughtIn += amount;
    seat.rebuying = false;
    this.tell('playerRebuy', { playerId: seat.id, amount: money(seat.stack) });
    if (!this.present.some((other) => other.rebuying)) this.#after(this.settings.gapSeconds, () => this.startRound());
  }

  endGame() {
    this.#timer?.cancel();
    const [winner] = [...this.present].sort((a, b) => b.stack - a.stack);
    this.status = 'gameEnd';
    this.currentTurn = '';
    if (winner) this.tell('gameEnd', { winner: winner.id, amount: money(winner.stack) });
    for (const seat of this.present) this.#hall.settle(this, seat);
  }

  /** A player leaves: his stack goes back to his wallet, and a turn or side show of his ends. */
  leave(seat) {
    const wasTurn = this.currentTurn === seat.id && IN_PLAY.includes(this.status);
    const order = this.listed();
    const before = order[(order.indexOf(seat) - 1 + order.length) % order.length];
    const show = this.sideshow;
    const inSideshow = this.status === 'sideshow' && (show.start === seat || show.receive === seat);
    this.tell('playerLeftTable', { playerId: seat.id });
    Object.assign(seat, { active: false, hasLeft: true, rebuying: false });
    if (!seat.allin && this.dealtIn.includes(seat)) seat.packed = true;
    this.#hall.settle(this, seat);
    if (this.status === 'roundEnded' && this.rebuyTimeout && !this.present.some((other) => other.rebuying)) {
      this.#after(this.settings.gapSeconds, () => this.startRound());
    }
    if (!IN_PLAY.includes(this.status)) return;
    if (inSideshow) {
      if (show.accepted === null) {
        const { start, receive } = show;
        this.tell('sideshowRejected', {
          startPlayerId: start.id,
          receivePlayerId: receive.id,
          timeout: this.clock.iso(),
        });
      }
      this.#endSideshow(show.start === seat ? before : show.start);
    } else if (wasTurn) {
      this.#turnsTaken++;
      this.#nextTurn(before);
    } else if (this.inHand.length <= 1) this.#finishRound(this.inHand, false);
  }

  // A player's actions.

  #turnOf(seat) {
    if (this.status !== 'playing' || this.currentTurn !== seat.id) {
      throw new Refusal(400, 'It is not your turn', { tableId: this.id });
    }
    return this.offerTo(seat);
  }

  #refuse() {
    throw new Refusal(400, 'That is not allowed now', { tableId: this.id });
  }

  pack(seat) {
    this.#turnOf(seat);
    Object.assign(seat, { active: false, packed: true });
    this.tell('playerPack', { playerId: seat.id });
    this.#endTurn(seat);
  }

  payChaal(seat) {
    const rules = this.#turnOf(seat);
    if (!rules.buttons || !rules.canChaal) this.#refuse();
    this.#pay(seat, rules.chaal);
    this.tell('playerChaal', this.#bet(seat, rules.chaal));
    this.#endTurn(seat);
  }

  raise(seat, amount) {
    const rules = this.#turnOf(seat);
    if (!rules.buttons || !rules.canRaise || !isRaiseWithin(rules, amount) || amount >= seat.stack) this.#refuse();
    this.#pay(seat, amount);
    this.chaal = Math.round(amount / rules.doubled);
    this.tell('playerRaise', this.#bet(seat, amount));
    this.#endTurn(seat);
  }

  allIn(seat) {
    const rules = this.#turnOf(seat);
    if (!rules.buttons || !canGoAllIn(rules, seat)) this.#refuse();
    const amount = seat.stack;
    this.#pay(seat, amount);
    if (amount > rules.chaal) this.chaal = Math.round(amount / rules.doubled);
    Object.assign(seat, { active: false, allin: true, sidepot: this.pot });
    this.tell('playerAllin', { ...this.#bet(seat, amount), sidepot: money(seat.sidepot) });
    this.#endTurn(seat);
  }

  #bet(seat, amount) {
    const { id, stack } = seat;
    return {
      playerId: id,
      amount: money(amount),
      playerAmount: money(stack),
      potAmount: money(this.pot),
      chaalAmount: money(this.chaal),
    };
  }

  see(seat) {
    if (!IN_PLAY.includes(this.status) || !seat.active || seat.seen) this.#refuse();
    seat.seen = true;
    seat.chaalAfterSeen = this.hidden;
    this.#hall.socket.emit(seat.player, 'seeCardRes', {
      hiddenCards: seat.cards.slice(1),
      chaalAfterSeen: seat.chaalAfterSeen,
    });
    this.tell('playerSeeCard', { playerId: seat.id });
  }

  showdown(seat) {
    const rules = this.#turnOf(seat);
    if (!rules.buttons || !rules.canShowdown) this.#refuse();
    this.tell('showdown', { playerId: seat.id });
    this.#finishRound(this.inHand, true);
  }

  sideshowAsk(seat) {
    const rules = this.#turnOf(seat);
    if (!rules.buttons || !rules.canSideshow) this.#refuse();
    const receive = previousActive(this.listed(), seat);
    this.status = 'sideshow';
    this.timeout = this.clock.iso(this.settings.sideshowSeconds);
    this.sideshow = { start: seat, receive, accepted: null, winner: null, timeout: this.timeout };
    this.tell('sideshowStart', { startPlayerId: seat.id, receivePlayerId: receive.id, timeout: this.timeout });
    this.#after(this.settings.sideshowSeconds, () => this.sideshowAnswer(receive, false));
    if (receive.player.isBot) this.#hall.botAnswer(this, receive);
  }

  /** The one who asked loses a tie. */
  sideshowAnswer(seat, accepted) {
    const show = this.sideshow;
    if (this.status !== 'sideshow' || show.receive !== seat || show.accepted !== null) {
      throw new Refusal(400, 'No side show is asked of you', { tableId: this.id });
    }
    show.accepted = accepted;
    if (!accepted) {
      show.timeout = this.timeout = this.clock.iso(this.settings.rejectSeconds);
      this.tell('sideshowRejected', { startPlayerId: show.start.id, receivePlayerId: seat.id, timeout: show.timeout });
      return this.#after(this.settings.rejectSeconds, () => this.#endSideshow(show.start));
    }
    const isWon = compare(wire.handOf(this, show.start), wire.handOf(this, seat)) > 0;
    show.winner = isWon ? show.start : seat;
    show.timeout = this.timeout = this.clock.iso(this.settings.resultSeconds);
    for (const player of this.humans) {
      const mine = this.seatOf(player);
      const event = mine === show.start || mine === show.receive ? 'sideshowResult' : 'sideshowAccepted';
      this.#hall.socket.emit(player, event, wire.sideshowFor(this, player));
    }
    this.#after(this.settings.resultSeconds, () => {
      const loser = isWon ? seat : show.start;
      if (!loser.hasLeft) {
        Object.assign(loser, { active: false, packed: true });
        this.tell('playerPack', { playerId: loser.id });
      }
      this.#endSideshow(show.start);
    });
  }

  #endSideshow(asker) {
    this.status = 'playing';
    this.sideshow = null;
    this.#turnsTaken++;
    this.#nextTurn(asker);
  }
}
