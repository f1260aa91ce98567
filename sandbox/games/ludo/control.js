import { boolean, check, nullable, number, oneOf, optional } from '../../frame/shape.js';
import { isHuman } from '../common/bots.js';
import { SEATS, ownerOf, stepAt } from '../common/board.js';
import * as wire from './wire.js';

const seatId = optional(nullable(oneOf(...SEATS)));
const seconds = optional(nullable(number));
const SETTINGS = {
  seat: seatId,
  first: seatId,
  pace: optional(number),
  botsAfter: seconds,
  botsReady: optional(boolean),
  turnSeconds: seconds,
  matchSeconds: seconds,
};

/** The control actions for a match, in a tournament too. The README describes them. */
export function addMatchControl({ control, players }, hall, cashTables, resume) {
  /** An action on the player's open table, or else on the one that they saw last. */
  function onTable(name, action) {
    control.add(name, (args) => {
      const player = players.named(args);
      const isAt = (table) => table.present.includes(table.seatOf(player));
      const watched = hall.watchedBy(player);
      const table = watched?.isOpen && isAt(watched) ? watched : (hall.openTables.find(isAt) ?? watched);
      if (!table) throw new Error('the player has been at no table');
      return action(table, table.seatOf(player), args);
    });
  }

  function onOpenTable(name, action) {
    onTable(name, (table, ...rest) => {
      if (!table.isOpen) throw new Error(`the table is ${table.status}`);
      action(table, ...rest);
    });
  }

  function presentSeat(table, id) {
    const seat = table.present.find((candidate) => candidate.id === id);
    if (!seat) throw new Error(`nobody sits at ${id}`);
    return seat;
  }

  const opponentOf = (table, mine) => table.present.find((seat) => seat !== mine);

  control.add('ludoSetup', (settings) => {
    check(settings, SETTINGS, 'settings');
    Object.assign(hall.settings, settings);
    if ('pace' in settings) for (const table of hall.openTables) table.wakeBot();
  });

  control.add('ludoDice', ({ mine, bots, ...who }) => {
    check([mine ?? [], bots ?? []], [[oneOf(1, 2, 3, 4, 5, 6)]], 'dice');
    if (mine) hall.scriptedDice.set(players.named(who), mine);
    if (bots) hall.scriptedDice.set('bots', bots);
  });

  onTable('ludoTable', (table, mine) => {
    const { seat, action, dice, moves } = table.turn;
    return {
      tableId: table.id,
      type: table.type,
      status: table.status,
      mySeat: mine.id,
      turn: seat.id,
      action,
      dice,
      moves,
      pawns: table.position.cells,
      names: Object.fromEntries(table.seats.map(({ id, player }) => [id, player.profile.name])),
      lives: Object.fromEntries(table.seats.map(({ id, lives }) => [id, lives])),
      scores: wire.scores(table),
      left: wire.seatIds(table.seats.filter((seat) => seat.hasLeft)),
      winners: wire.seatIds(table.winners),
    };
  });

  onTable('ludoBoards', (table) => table.boards);

  onOpenTable('ludoPawns', (table, _mine, { pawns = {}, turn = table.turn.seat.id }) => {
    for (const [pawn, cell] of Object.entries(pawns)) {
      if (!table.position.steps.has(pawn)) throw new Error(`the pawn ${pawn} is not on the board`);
      table.position.steps.set(pawn, stepAt(ownerOf(pawn), cell));
    }
    if (table.status === 'playing') table.startTurn(presentSeat(table, turn));
    for (const { player } of table.present) if (isHuman(player)) resume(player);
  });

  onOpenTable('ludoFinish', (table, mine, { won = true, winners }) => {
    table.finish(winners?.map((id) => presentSeat(table, id)) ?? [won ? mine : opponentOf(table, mine)]);
  });

  onOpenTable('ludoLeave', (table, mine, { seat }) => {
    table.leave(seat ? presentSeat(table, seat) : opponentOf(table, mine));
  });

  onOpenTable('ludoDiscard', (table) => cashTables.onAbsence(table));
}
