// Cards and hands: a card is "AS", "TD", "2C"; a hand is the best three of a player's cards and the common card.

export const RANKS = '23456789TJQKA';
export const SUITS = 'SHDC';
export const DECK = [...SUITS].flatMap((suit) => [...RANKS].map((rank) => rank + suit));

/** From the best down, with the names that go on the wire. */
export const CATEGORIES = ['Three of a Kind', 'Straight Flush', 'Straight', 'Flush', 'Pair', 'High Card'];

const value = (card) => RANKS.indexOf(card[0]);
const byValue = (a, b) => value(b) - value(a);

/** The top of a run of three, or -1. A-2-3 ranks just below A-K-Q. */
function runTop(values) {
  const [high, middle, low] = values;
  if (high === 12 && middle === 1 && low === 0) return 12 - 0.5;
  return high - middle === 1 && middle - low === 1 ? high : -1;
}

/** `{ category, cards, key }` of three cards; a larger `key` wins, and equal keys tie. */
export function judgeThree(three) {
  const cards = [...three].sort(byValue);
  const values = cards.map(value);
  const isFlush = cards.every((card) => card[1] === cards[0][1]);
  const top = runTop(values);
  if (values[0] === values[2]) return { category: 0, cards, tiebreak: [values[0]] };
  if (top >= 0) return { category: isFlush ? 1 : 2, cards, tiebreak: [top] };
  if (isFlush) return { category: 3, cards, tiebreak: values };
  if (values[0] === values[1] || values[1] === values[2]) {
    const pair = values[1];
    const kicker = values[0] === pair ? values[2] : values[0];
    const pairFirst = [
      ...cards.filter((card) => value(card) === pair),
      ...cards.filter((card) => value(card) !== pair),
    ];
    return { category: 4, cards: pairFirst, tiebreak: [pair, kicker] };
  }
  return { category: 5, cards, tiebreak: values };
}

/** Negative when `a` is the weaker hand. */
export function compare(a, b) {
  if (a.category !== b.category) return b.category - a.category;
  for (let index = 0; index < a.tiebreak.length; index++) {
    if (a.tiebreak[index] !== b.tiebreak[index]) return a.tiebreak[index] - b.tiebreak[index];
  }
  return 0;
}

/** The best three of the given cards (the hand and the common card). */
export function bestHand(cards) {
  const known = cards.filter(Boolean);
  if (known.length <= 3) return judgeThree(known);
  const threes = known.map((_, left) => known.filter((__, index) => index !== left));
  return threes.map(judgeThree).reduce((best, hand) => (compare(hand, best) > 0 ? hand : best));
}

/** What the client shows of a hand: its name and the three cards that make it. */
export const cardsInfo = (hand) => ({ category: CATEGORIES[hand.category], cards: hand.cards });
