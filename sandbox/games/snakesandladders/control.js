import { check, integer, nullable, number, oneOf, optional, satisfying } from '../../frame/shape.js';
import { isHuman } from '../common/bots.js';
import { Home, ownerOf } from './rules.js';
import * as wire from './wire.js';

const seconds = optional(number);
const Settings = {
  matchingSeconds: seconds,
  botsAfter: seconds,
  bots: optional(nullable(integer)),
  botsFirst: optional(integer),
  pace: seconds,
  turnSeconds: seconds,
  startSeconds: seconds,
  gameSeconds: seconds,
};
const tile = satisfying(`a tile from 0 to ${Home}`, (value) => Number.isInteger(value) && value >= 0 && value <= Home);

/** The control actions of Snakes and Ladders; the README describes them. */
export function addControl({ clock, control, players }, { settings, scriptedDice, tables, resume }) {
  function onTable(name, action) {
    control.add(name, (args) => {
      const player = players.named(args);
      const mine = tables().filter((table) => table.seatOf(player));
      const table = mine.find((candidate) => candidate.isOpen) ?? mine.at(-1);
      if (!table) throw new Error('the player has been at no table');
      return action(table, table.seatOf(player), args);
    });
  }

  function onOpenTable(name, action) {
    onTable(name, (table, ...rest) => {
      if (!table.isOpen) throw new Error(`the table is ${table.status}`);
      return action(table, ...rest);
    });
  }

  function presentSeat(table, id) {
    const seat = table.present.find((candidate) => candidate.id === id);
    if (!seat) throw new Error(`nobody sits at ${id}`);
    return seat;
  }

  control.add('snlSetup', (changes) => {
    check(changes, Settings, 'settings');
    Object.assign(settings, changes);
    for (const table of tables()) if (table.isOpen) table.wakeBot();
  });

  control.add('snlDice', ({ mine, bots, ...who }) => {
    check([mine ?? [], bots ?? []], [[oneOf(1, 2, 3, 4, 5, 6)]], 'dice');
    if (mine) scriptedDice.set(players.named(who), mine);
    if (bots) scriptedDice.set('bots', bots);
  });

  onTable('snlTable', (table, mine) => ({
    tableId: table.id,
    status: table.status,
    mySeat: mine.id,
    turn: table.turn.seat?.id ?? '',
    action: table.turn.action,
    dice: table.turn.dice,
    moves: table.turn.moves,
    pawns: Object.fromEntries(table.position.tiles),
    lives: Object.fromEntries(table.seats.map(({ id, lives }) => [id, lives])),
    scores: table.scores,
    left: wire.seatIds(table.seats.filter((seat) => seat.hasLeft)),
    winners: wire.seatIds(table.winners),
    secondsLeft: Math.max(0, (Date.parse(table.endsAt) - clock.now()) / 1000),
  }));

  onOpenTable('snlPawns', (table, _mine, { pawns = {} }) => {
    for (const [pawn, at] of Object.entries(pawns)) {
      if (!table.position.tiles.has(pawn)) throw new Error(`the pawn ${pawn} is not on the board`);
      check(at, tile, pawn);
      presentSeat(table, ownerOf(pawn));
      table.position.tiles.set(pawn, at);
    }
    for (const { player } of table.present) if (isHuman(player)) resume(player);
  });

  onOpenTable('snlFinish', (table) => table.finish());

  onOpenTable('snlLeave', (table, mine, { seat }) => {
    table.leave(seat ? presentSeat(table, seat) : table.present.find((other) => other !== mine));
  });
}
