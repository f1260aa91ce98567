// Judging groups, hands and declarations, over cards alone.

import { JOKER, parseCard } from './cards.js';

export const STATES = ['Invalid', 'Pure Sequence', 'Impure Sequence', 'Set'];
export const MOST_POINTS = 80;
const ACE = 14;

/**
 * `wildValue` is the value of the round's wild card. A joker counts 0 points and a wild card none; the others their
 * value, 10 at most.
 */
export function judge(texts, wildValue) {
  const cards = texts.map(parseCard);
  const isWild = (card) => card.value === wildValue && card.value !== JOKER;
  const isFiller = (card) => card.value === JOKER || isWild(card);
  const points = cards.filter((card) => !isWild(card)).reduce((sum, card) => sum + Math.min(card.value, 10), 0);
  const result = (state) => ({ state, valid: state !== 'Invalid', points });

  const naturals = cards.filter((card) => !isFiller(card));
  if (cards.length < 3 || hasTwice(naturals)) return result('Invalid');
  const sorted = [...cards].sort((a, b) => a.value - b.value);
  if (
    isRun(
      sorted.filter((card) => !isFiller(card)),
      cards.length - naturals.length,
    )
  ) {
    return result(isPureRun(sorted, isWild) ? 'Pure Sequence' : 'Impure Sequence');
  }
  return result(naturals.every((card) => card.value === naturals[0]?.value) ? 'Set' : 'Invalid');
}

const hasTwice = (cards) => new Set(cards.map(({ suit, value }) => `${suit},${value}`)).size < cards.length;

/** A run of one suit from cards sorted by value, with `fillers` to close its gaps; an ace is high or low. */
function isRun(cards, fillers) {
  if (cards.length === 0) return false;
  if (cards.some((card) => card.suit !== cards[0].suit)) return false;
  let left = fillers;
  for (let index = 1; index < cards.length; index++) {
    const gap = cards[index].value - cards[index - 1].value - 1;
    if (gap <= left) left -= gap;
    else if (cards[index].value !== ACE || cards[0].value - 2 > left) return false;
  }
  return true;
}

function isPureRun(sorted, isWild) {
  if (sorted.some((card) => card.value === JOKER) || hasTwice(sorted)) return false;
  return !sorted.some(isWild) || isRun(sorted, 0);
}

/** The points of a hand as grouped: nothing for its valid groups once it has two sequences, one of them pure. */
export function score(groups, wildValue) {
  const judged = groups.map((cards) => judge(cards, wildValue));
  const count = (state) => judged.filter((group) => group.state === state).length;
  const isDeclarable = count('Pure Sequence') >= 2 || (count('Pure Sequence') >= 1 && count('Impure Sequence') >= 1);
  const kept = judged.filter(({ valid, state }) => !valid || (!isDeclarable && state !== 'Pure Sequence'));
  const points = Math.min(
    MOST_POINTS,
    kept.reduce((sum, group) => sum + group.points, 0),
  );
  return { points, isDeclarable, isWinning: isDeclarable && judged.every(({ valid }) => valid), judged };
}
