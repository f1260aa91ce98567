// Cards, tricks and scores, without time or players.

export const SEATS = ['PL1', 'PL2', 'PL3', 'PL4'];
export const TRUMP = 'S';
/** The order of a sorted hand: the colours alternate. */
const SUITS = ['S', 'H', 'C', 'D'];
const VALUES = [2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14];
export const HAND_SIZE = VALUES.length;
export const LOWEST_BID = 1;
export const HIGHEST_BID = 8;

/** "D,10" to `{ suit: 'D', value: 10 }`, and back. */
export const parse = (card) => {
  const [suit, value] = card.split(',');
  return { suit, value: Number(value) };
};
export const cardText = ({ suit, value }) => `${suit},${value}`;

export const DECK = SUITS.flatMap((suit) => VALUES.map((value) => cardText({ suit, value })));

const rank = (card) => {
  const { suit, value } = parse(card);
  return SUITS.indexOf(suit) * 100 + value;
};

export const sorted = (cards) => [...cards].sort((a, b) => rank(a) - rank(b));

/** Thirteen sorted cards for each seat, from a shuffled deck, dealt one by one from the seat after the dealer. */
export function deal(shuffledDeck, dealer) {
  const order = seatsFrom(next(dealer));
  const hands = Object.fromEntries(SEATS.map((seat) => [seat, []]));
  shuffledDeck.forEach((card, index) => hands[order[index % order.length]].push(card));
  return Object.fromEntries(SEATS.map((seat) => [seat, sorted(hands[seat])]));
}

export const next = (seat) => SEATS[(SEATS.indexOf(seat) + 1) % SEATS.length];

/** The four seats in playing order, beginning with `first`. */
export function seatsFrom(first) {
  const start = SEATS.indexOf(first);
  return SEATS.map((_, index) => SEATS[(start + index) % SEATS.length]);
}

const suitOf = (card) => parse(card).suit;

/**
 * What may be played onto `trick`, a list of `{ seat, card }` in the order played: anything to lead; then the suit
 * led when the hand has it, else a trump when it has one, else anything.
 */
export function legalCards(hand, trick) {
  if (trick.length === 0) return [...hand];
  const led = suitOf(trick[0].card);
  const following = hand.filter((card) => suitOf(card) === led);
  if (following.length > 0) return following;
  const trumps = hand.filter((card) => suitOf(card) === TRUMP);
  return trumps.length > 0 ? trumps : [...hand];
}

/** The play that takes the trick: the highest trump, else the highest card of the suit led. */
export function trickWinner(trick) {
  const led = suitOf(trick[0].card);
  const strength = ({ card }) => {
    const { suit, value } = parse(card);
    if (suit === TRUMP) return 200 + value;
    return suit === led ? 100 + value : 0;
  };
  return trick.reduce((best, play) => (strength(play) > strength(best) ? play : best));
}

/** In tenths: a bid made scores the bid and a tenth for each trick over it; a bid missed costs the bid. */
export const roundScore = (bid, tricks) => (tricks >= bid ? bid * 10 + (tricks - bid) : -bid * 10);

/** Tenths as the wire shows a score: "3", "3.2" or "-4". */
export const scoreText = (tenths) => String(tenths / 10);

/** The seats with the highest total; all of them share. */
export function leaders(totals) {
  const best = Math.max(...Object.values(totals));
  return Object.keys(totals).filter((seat) => totals[seat] === best);
}
