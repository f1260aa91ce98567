// Cards as they go on the wire: "deck,suit,value", with 11 to 14 for jack to ace and 0 for a printed joker.

export const SUITS = ['C', 'D', 'H', 'S'];
export const JOKER = 0;
/** The suit letter of a printed joker, which is none of the four. */
export const JOKER_SUIT = 'J';
const DECKS = ['1', '2'];
const JOKERS_A_PACK = 2;

export const cardText = ({ deck, suit, value }) => `${deck},${suit},${value}`;

/** The card of a text, or nothing when it is not one. */
export function parseCard(text) {
  const match = /^([^,]+),([A-Z]),(\d{1,2})$/.exec(text ?? '');
  if (!match) return undefined;
  const [, deck, suit, digits] = match;
  const value = Number(digits);
  const isJoker = value === JOKER && suit === JOKER_SUIT;
  const isNatural = SUITS.includes(suit) && value >= 2 && value <= 14;
  return isJoker || isNatural ? { deck, suit, value } : undefined;
}

/** Two packs, each with its printed jokers: every text is unique, since the deck is part of it. */
export function newShoe() {
  return DECKS.flatMap((deck) => [
    ...SUITS.flatMap((suit) => Array.from({ length: 13 }, (_, index) => cardText({ deck, suit, value: index + 2 }))),
    ...Array.from({ length: JOKERS_A_PACK }, (_, index) =>
      cardText({ deck: `${deck}${index}`, suit: JOKER_SUIT, value: 0 }),
    ),
  ]);
}

/** The same cards, counted, whatever their order: how a hand is compared with what a client says it holds. */
export function sameCards(left, right) {
  if (left.length !== right.length) return false;
  const sorted = (texts) => [...texts].sort().join(';');
  return sorted(left) === sorted(right);
}
