import { toDecimalText, toHundredths } from '../../frame/ledger.js';
import { check, nullable, number, oneOf, optional } from '../../frame/shape.js';
import { DECK } from './hands.js';
import { Hall, USUAL_SETTINGS } from './hall.js';
import * as wire from './wire.js';

const MOVES = ['pack', 'chaal', 'raise', 'allin', 'see', 'sideshow', 'showdown', 'accept', 'reject'];
const card = oneOf(...DECK);
const SETTINGS = Object.fromEntries(
  Object.entries(USUAL_SETTINGS).map(([key, usual]) => {
    if (key === 'botMoves') return [key, optional([oneOf(...MOVES)])];
    return [key, optional(usual === null ? nullable(number) : number)];
  }),
);

/** The control actions of a table. The README describes them. */
export function addTableControl({ control, players }, hall) {
  function onTable(name, action) {
    control.add(name, (args) => {
      const player = players.named(args);
      const table = hall.tableOf(player) ?? hall.lastTableOf(player);
      if (!table) throw new Error('the player has been at no table');
      return action(
        table,
        table.seats.findLast((seat) => seat.player === player),
        args,
      );
    });
  }

  control.add('treskoSetup', ({ mobileNo: _, ...settings }) => {
    check(settings, SETTINGS, 'settings');
    Object.assign(hall.settings, settings);
    if (settings.botMoves) hall.settings.botMoves = [...settings.botMoves];
  });

  control.add('treskoDeck', ({ hands = {}, common = null }) => {
    check(hands, Object.fromEntries([1, 2, 3, 4, 5, 6].map((n) => [`PL${n}`, optional([card])])), 'hands');
    check(common, nullable(card), 'common');
    const cards = [...Object.values(hands).flat(), common].filter(Boolean);
    if (new Set(cards).size !== cards.length) throw new Error('a card is laid out twice');
    hall.planDeck({ hands, common: common ?? undefined });
  });

  onTable('treskoTable', (table, mine) => ({
    tableId: table.id,
    status: table.status,
    mySeat: mine.id,
    turn: table.currentTurn,
    buttons: Hall.buttonsOf(table, mine),
    raise: Object.fromEntries(
      Object.entries(table.offerTo(mine))
        .filter(([key]) => ['minRaise', 'maxRaise'].includes(key))
        .map(([key, hundredths]) => [key, toDecimalText(hundredths)]),
    ),
    pot: toDecimalText(table.pot),
    chaal: toDecimalText(table.chaal),
    limit: toDecimalText(table.limit),
    commonCard: table.commonCard,
    hidden: table.hidden,
    roundNo: table.roundNo,
    sideshow: table.sideshow && { start: table.sideshow.start.id, receive: table.sideshow.receive.id },
    seats: table.listed().map((seat) => ({
      id: seat.id,
      name: seat.player.profile.name,
      stack: toDecimalText(seat.stack),
      cards: seat.cards,
      sidepot: toDecimalText(seat.sidepot ?? 0),
      ...Object.fromEntries(['active', 'seen', 'allin', 'packed', 'rebuying'].map((flag) => [flag, seat[flag]])),
    })),
    record: wire.tableRecord(table, mine.player),
  }));

  // The money a stack gains or loses here is the house's: it is for tests of a short stack.
  onTable('treskoStack', (table, mine, { seat = mine.id, stack }) => {
    const target = table.seat(seat);
    if (!target || target.hasLeft) throw new Error(`nobody sits at ${seat}`);
    check(stack, number, 'stack');
    target.stack = toHundredths(stack);
  });

  onTable('treskoLeave', (table, _mine, { seat }) => {
    const leaver = table.seat(seat);
    if (!leaver || leaver.hasLeft) throw new Error(`nobody sits at ${seat}`);
    table.leave(leaver);
  });
}
