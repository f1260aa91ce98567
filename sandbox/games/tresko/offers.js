// Table states with the bets that the sandbox takes in each, for the client's tests to hold its bar against.

import { Random } from '../../frame/random.js';
import { toDecimalText, toHundredths } from '../../frame/ledger.js';
import { barButtons, offer } from './rules.js';

const CHAALS = [1, 5, 100, 250, 1000, 1337, 9999];
const STAKES = ['0', 'chaal', 'least raise', 'twice', 'more'];

function stackFor(random, chaal) {
  switch (random.pick(STAKES)) {
    case '0':
      return 0;
    case 'chaal':
      return random.pick([chaal, chaal * 2]);
    case 'least raise':
      return Math.round(chaal * 1.1) + random.integer(-1, 1);
    case 'twice':
      return chaal * 2 + random.integer(-2, 2);
    default:
      return chaal * random.integer(3, 40);
  }
}

/** `count` states, the same for the same seed. */
export function offerCases(count = 120, seed = 'offers') {
  const random = new Random(seed);
  return Array.from({ length: count }, () => {
    const chaal = random.pick(CHAALS);
    const limit = random.pick([chaal / 2, chaal, chaal * 2 + 1, chaal * 50]);
    const players = Array.from({ length: random.integer(2, 6) }, (_, index) => {
      const state = random.pick(['active', 'active', 'active', 'allin', 'packed']);
      const seen = random.next() < 0.5;
      return {
        playerId: `PL${index + 1}`,
        amount: toDecimalText(stackFor(random, chaal)),
        active: state === 'active',
        allin: state === 'allin',
        packed: state === 'packed',
        seen,
        chaalAfterSeen: seen && random.next() < 0.6,
      };
    });
    const me = random.pick(players);
    me.active = true;
    me.allin = me.packed = false;
    const record = {
      myPlayerId: me.playerId,
      currentTurn: me.playerId,
      gameStatus: 'playing',
      chaalAmount: toDecimalText(chaal),
      limitAmount: toDecimalText(Math.round(limit)),
      players,
    };
    const seats = players.map((player) => ({ ...player, stack: toHundredths(player.amount) }));
    const rules = offer({ chaal, limit: Math.round(limit), order: seats }, seats[players.indexOf(me)]);
    const { minRaise, maxRaise } = rules;
    return { record, buttons: barButtons(rules), chaal: rules.chaal, minRaise, maxRaise };
  });
}
