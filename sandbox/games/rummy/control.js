import { boolean, check, filledText, nullable, number, oneOf, optional } from '../../frame/shape.js';
import { parseCard } from './cards.js';
import { SEAT_IDS } from './table.js';

const seatId = optional(nullable(oneOf(...SEAT_IDS)));
const seconds = optional(number);
const SETTINGS = {
  seat: seatId,
  first: seatId,
  players: optional(nullable(oneOf(2, 3, 4, 5, 6))),
  pace: optional(number),
  matching: seconds,
  roundStart: seconds,
  deal: seconds,
  dealShown: optional(nullable(number)),
  turn: seconds,
  declare: seconds,
  result: seconds,
  botsAfter: seconds,
};
const cardText = (value, path) => {
  if (!parseCard(value)) throw new Error(`${path} is not a card: ${JSON.stringify(value)}`);
};
const MOVE = {
  draw: optional(oneOf('open', 'closed')),
  discard: optional(cardText),
  declare: optional([[cardText]]),
  drop: optional(boolean),
};

/** The control actions for a table. The README describes them. */
export function addTableControl({ control, players, sockets }, host) {
  function onTable(name, action) {
    control.add(name, (args) => {
      const player = players.named(args);
      const table = host.tableOf(player);
      if (!table) throw new Error('the player is at no table');
      return action(table, table.seatOf(player), args);
    });
  }

  control.add('rummySetup', ({ mobileNo: _, ...settings }) => {
    check(settings, SETTINGS, 'settings');
    for (const [key, value] of Object.entries(settings)) {
      if (key in host.durations) host.durations[key] = value;
      else host.settings[key] = value;
    }
  });

  control.add('rummyDeck', ({ cards }) => {
    check(cards, nullable([cardText]), 'cards');
    if (cards && parseCard(cards[0]).value === 0) throw new Error('the wild card is never a printed joker');
    host.deck = cards ?? [];
  });

  control.add('rummyBots', ({ moves }) => {
    check(moves, [MOVE], 'moves');
    host.bots.scripted = moves;
  });

  control.add('rummyMaintenance', ({ status }) => {
    check(status, boolean, 'status');
    host.underMaintenance = status;
    sockets.get('Rummy').broadcast('maintenance', { status });
  });

  onTable('rummyTable', (table, mine) => ({
    tableId: table.id,
    status: table.status,
    round: table.round,
    mySeat: mine.id,
    turn: table.turn?.seat.id ?? null,
    part: table.turn?.part ?? null,
    wildCard: table.wild ?? null,
    open: table.open,
    closed: table.closed.length,
    hands: Object.fromEntries(table.present.map(({ id, groups }) => [id, groups])),
    statuses: Object.fromEntries(table.seats.map(({ id, status }) => [id, status])),
    scores: Object.fromEntries(table.roundSeats.map(({ id, score }) => [id, score ?? null])),
    winner: table.winner?.id ?? null,
  }));

  onTable('rummyLeave', (table, _mine, { seat }) => {
    check(seat, filledText, 'seat');
    const leaving = table.seat(seat);
    if (!leaving) throw new Error(`nobody sits at ${seat}`);
    if (table.status === 'waiting') table.leaveWaiting(leaving);
    else table.leave(leaving);
  });
}
