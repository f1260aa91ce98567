import { HIGHEST_BID, LOWEST_BID, TRUMP, legalCards, parse, trickWinner } from './rules.js';

/** Counts the cards that usually take a trick: aces and kings, and the high trumps. */
export function chooseBid(hand) {
  const likely = hand.filter((card) => {
    const { suit, value } = parse(card);
    return value >= 13 || (suit === TRUMP && value >= 11);
  }).length;
  return Math.min(HIGHEST_BID, Math.max(LOWEST_BID, likely));
}

/** The lowest card that takes the trick as it stands, or else the lowest card that may be played. */
export function chooseCard(hand, trick, seat) {
  const legal = legalCards(hand, trick);
  const byValue = [...legal].sort((a, b) => parse(a).value - parse(b).value);
  const winning = byValue.find((card) => trickWinner([...trick, { seat, card }]).seat === seat);
  return winning ?? byValue[0];
}
