import { check, nullable, number, oneOf, optional } from '../../frame/shape.js';
import { RUN_VALUES } from './rules.js';
import * as wire from './wire.js';

const seconds = optional(number);
const SETTINGS = {
  matchingSeconds: seconds,
  botsAfter: seconds,
  pace: seconds,
  turnSeconds: seconds,
  tossSeconds: seconds,
  startSeconds: seconds,
  readSeconds: seconds,
  breakSeconds: seconds,
  batsFirst: optional(nullable(oneOf('PL1', 'PL2'))),
  seats: optional(oneOf(2, 3)),
};

/** The control actions of Hand Cricket; the README describes them. */
export function addControl({ control, players }, { settings, scriptedPicks, tables, leaveWaiting, resume }) {
  function onTable(name, action) {
    control.add(name, (args) => {
      const player = players.named(args);
      const mine = tables().filter((table) => table.seatOf(player));
      const table = mine.find((candidate) => candidate.isOpen) ?? mine.at(-1);
      if (!table) throw new Error('the player has been at no table');
      if (name !== 'hcTable' && !table.isOpen) throw new Error('the table is finished');
      return action(table, table.seatOf(player), args);
    });
  }

  control.add('hcSetup', (changes) => {
    check(changes, SETTINGS, 'settings');
    Object.assign(settings, changes);
  });

  control.add('hcPicks', ({ bots }) => {
    check(bots, [oneOf(...Array.from({ length: RUN_VALUES }, (_, i) => i + 1))], 'bots');
    scriptedPicks.splice(0, scriptedPicks.length, ...bots);
  });

  control.add('hcLeaveWaiting', (args) => {
    if (!leaveWaiting(players.named(args))) throw new Error('the player waits at no table');
  });

  onTable('hcTable', (table, mine) => ({
    tableId: table.id,
    status: table.status,
    mySeat: mine.id,
    innings: table.innings.length,
    batting: table.current.batting,
    wickets: table.current.totalWickets,
    ball: table.ball?.number ?? 0,
    balls: table.current.balls,
    over: table.current.isOver,
    target: table.current.target,
    scores: Object.fromEntries(table.seats.map((seat) => [seat.id, table.battingOf(seat)])),
    limits: Object.fromEntries(table.seats.map((seat) => [seat.id, table.limitsOf(seat)])),
    left: wire.seatIds(table.seats.filter((seat) => seat.hasLeft)),
    winners: wire.seatIds(table.winners),
  }));

  onTable('hcFinish', (table, mine, { won = true }) => {
    table.finish(won ? [mine] : table.seats.filter((seat) => seat !== mine));
  });

  onTable('hcLeave', (table, mine) => table.leave(table.present.find((seat) => seat !== mine)));

  onTable('hcResume', (table) => {
    for (const { player } of table.present) if (!player.isBot) resume(player);
  });
}
