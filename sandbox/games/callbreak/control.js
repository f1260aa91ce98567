import { boolean, check, integer, nullable, number, oneOf, optional } from '../../frame/shape.js';
import { DECK, SEATS, legalCards, scoreText } from './rules.js';

const seatId = optional(nullable(oneOf(...SEATS)));
const seconds = optional(number);
const SETTINGS = {
  seat: seatId,
  dealer: seatId,
  pace: seconds,
  botsAfter: seconds,
  rounds: optional(nullable(integer)),
  refuseJoins: optional(integer),
  refuseLeave: optional(boolean),
  timings: optional({
    matching: seconds,
    roundStart: seconds,
    deal: seconds,
    turn: seconds,
    collect: seconds,
    betweenRounds: seconds,
  }),
};

/** The control actions of Callbreak. The README describes them. */
export function addControl({ control, players }, hall) {
  /** The player's open table, or else the one that they saw last. */
  function tableOf(args) {
    const player = players.named(args);
    const table = hall.tableOf(player) ?? hall.latestOf(player);
    if (!table) throw new Error('the player has been at no table');
    return { table, mine: table.seatOf(player) };
  }

  control.add('callbreakSetup', ({ refuseJoins, timings, ...settings }) => {
    check({ refuseJoins, timings, ...settings }, SETTINGS, 'settings');
    if (refuseJoins !== undefined) hall.refusals = refuseJoins;
    Object.assign(hall.settings, settings);
    Object.assign(hall.settings.timings, timings);
    if ('pace' in settings) for (const table of hall.openTables) table.wake();
  });

  control.add('callbreakDeck', ({ deck }) => {
    const isDeck = Array.isArray(deck) && deck.length === DECK.length && DECK.every((card) => deck.includes(card));
    if (!isDeck) throw new Error('deck must hold each of the 52 cards once');
    hall.scriptedDecks.push(deck);
  });

  control.add('callbreakTable', (args) => {
    const { table, mine } = tableOf(args);
    const bySeat = (value) => Object.fromEntries(table.seats.map((seat) => [seat.id, value(seat)]));
    return {
      tableId: table.id,
      tableTypeId: table.tableType.tableTypeId,
      status: table.status,
      roundNo: table.roundNo,
      totalRounds: table.totalRounds,
      handNo: table.handNo,
      mySeat: mine?.id ?? null,
      dealer: table.dealer,
      turn: table.turn.seat?.id ?? null,
      playable: table.turn.seat && table.status === 'playing' ? legalCards(table.turn.seat.hand, table.trick) : [],
      trick: table.trick.map(({ seat, card }) => ({ seat: seat.id, card })),
      hands: bySeat(({ hand }) => hand),
      bids: bySeat(({ bid }) => bid),
      tricks: bySeat(({ tricks }) => tricks),
      scores: bySeat(({ scores }) => scores.map(scoreText)),
      totals: bySeat(({ total }) => scoreText(total)),
      names: bySeat(({ player }) => player.profile.name),
      left: table.seats.filter(({ hasLeft }) => hasLeft).map(({ id }) => id),
      winners: table.winners.map(({ id }) => id),
    };
  });

  control.add('callbreakLeave', ({ seat: id, ...who }) => {
    const { table, mine } = tableOf(who);
    const seat = table.present.find((candidate) => (id ? candidate.id === id : candidate !== mine));
    if (!table.isOpen || !seat) throw new Error(`nobody sits at ${id} at an open table`);
    table.leave(seat);
  });
}
