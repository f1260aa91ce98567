import { parseCard } from './cards.js';
import { bySuit } from './table.js';

/** The card that a bot throws: the dearest of those that nothing near it in suit or value could use. */
export function throwAway(cards, wildValue) {
  const parsed = cards.map((text) => ({ text, ...parseCard(text) }));
  const isFiller = (card) => card.value === 0 || card.value === wildValue;
  const isUseful = (card) =>
    parsed.some(
      (other) =>
        other !== card &&
        !isFiller(other) &&
        ((other.suit === card.suit && Math.abs(other.value - card.value) <= 2) || other.value === card.value),
    );
  const candidates = parsed.filter((card) => !isFiller(card));
  if (candidates.length === 0) return cards.at(-1);
  const rank = (card) => (isUseful(card) ? 0 : 100) + Math.min(card.value, 10);
  return candidates.reduce((best, card) => (rank(card) > rank(best) ? card : best)).text;
}

/**
 * How bots play: a move a second, the closed deck always, never a declaration of their own. A test may lay out their
 * moves, each `{ draw, discard, declare, drop }`, taken one a turn by whichever bot plays.
 */
export class Bots {
  scripted = [];
  #host;

  constructor(host) {
    this.#host = host;
  }

  play(table, seat) {
    const move = this.scripted.shift() ?? {};
    const stillPlays = () => !table.isClosed && table.turn?.seat === seat;
    this.#later(() => {
      if (!stillPlays()) return;
      if (move.drop) return table.drop(seat);
      table.draw(seat, move.draw === 'open' ? 'OpenCardCell' : 'CloseCardCell');
      if (!move.declare) seat.groups = bySuit(seat.cards);
      this.#later(() => {
        if (!stillPlays()) return;
        if (move.declare) table.declare(seat, move.discard, move.declare);
        else table.discard(seat, move.discard ?? throwAway(seat.cards, table.wildValue));
      });
    });
  }

  finish(table, seat) {
    this.#later(() => table.finish(seat, seat.groups));
  }

  #later(action) {
    this.#host.clock.after(this.#host.settings.pace, action);
  }
}
