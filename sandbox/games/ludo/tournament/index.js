import { toHundredths } from '../../../frame/ledger.js';
import { gameTableData } from '../wire.js';
import { PAST, PRIZES, REGULARS } from './programme.js';
import { addTournamentRoutes } from './routes.js';
import { Tournament } from './tournament.js';
import * as wire from './wire.js';

const FIRST_ID = 1001;
const TEST_CUP = { name: 'Test Cup', fee: 10, playersPerGame: 2, rounds: 2, winners: 1, startsIn: 40 };

export function addTournaments(sandbox, hall) {
  const { clock, control, players } = sandbox;
  const tournaments = new Set();
  /** Player to the tournaments of their made-up past. */
  const pasts = new Map();
  let count = 0;

  function create({ fee, winners, ...plan }) {
    if (!PRIZES[winners]) throw new Error(`winners must be one of ${Object.keys(PRIZES).join(', ')}`);
    const id = `T${FIRST_ID + count++}`;
    return new Tournament(sandbox, hall, { ...plan, id, fee: toHundredths(fee), prizes: PRIZES[winners] });
  }

  function offer(plan) {
    const tournament = create(plan);
    tournaments.add(tournament);
    tournament.schedule();
    return tournament;
  }

  function offerForEver(plan) {
    const tournament = offer({ ...plan, isRepeatable: true });
    clock.after((tournament.registerTill - clock.now()) / 1000, () => {
      if (tournament.entrants.size === 0) {
        tournament.cancel();
        tournaments.delete(tournament);
      }
      offerForEver(plan);
    });
  }

  function listFor(player) {
    if (!pasts.has(player)) {
      pasts.set(player, PAST.map(create));
      for (const tournament of pasts.get(player)) tournament.makeUp(player);
    }
    return [...tournaments, ...pasts.get(player)];
  }

  /** How the player's part in a tournament stands, as the client tells it apart. */
  function statusOf(tournament, player, { roundNo, group }) {
    if (!tournament.isActive || tournament.bracket.isOut(player)) return 'completed';
    const hasBegun = group.table.status === 'playing' || clock.now() >= tournament.startOf(roundNo);
    return group.table.isOpen && hasBegun ? 'started' : 'waiting';
  }

  function wayBackInto(tournament, player) {
    const latest = tournament.bracket.pathOf(player).at(-1);
    if (!latest) return undefined;
    const { roundNo, group } = latest;
    const status = statusOf(tournament, player, latest);
    if (status === 'completed' && !tournament.uninformed.has(player)) return undefined;

    const payload = { status, ...wire.round(tournament, group, roundNo, player) };
    if (status === 'started') payload.gameTableData = gameTableData(group.table);
    if (status === 'completed' || group.winner) payload.roundFinished = wire.roundFinished(group, roundNo);
    const onSent = () => {
      tournament.uninformed.delete(player);
      hall.watch(player, group.table);
    };
    return { event: 'reconnectTournament', payload, onSent, hasTableOpen: !payload.roundFinished };
  }

  /** An action on the tournament of `id`, or else on the newest that is not one of the regulars. */
  function onTournament(name, action) {
    control.add(name, (args) => {
      const isMeant = (tournament) => (args.id ? tournament.id === args.id : !tournament.isRepeatable);
      const tournament = [...tournaments].findLast(isMeant);
      if (!tournament) throw new Error('there is no such tournament');
      action(tournament, args);
      return wire.item(tournament);
    });
  }

  control.add('ludoTournament', ({ joined, mobileNo, ...plan }) => {
    const tournament = offer({ ...TEST_CUP, ...plan });
    if (joined) tournament.join(players.named({ mobileNo }));
    return wire.item(tournament);
  });
  onTournament('ludoTournamentFill', (tournament) => tournament.fill());
  onTournament('ludoTournamentBye', (tournament, who) => tournament.byes.add(players.named(who)));
  onTournament('ludoTournamentTerminate', (tournament, { reason = 'The tournament was called off.' }) => {
    tournament.terminate(reason);
  });

  REGULARS.forEach(offerForEver);
  addTournamentRoutes(sandbox, listFor);

  return {
    /** The player's way back into the tournament of `id`, or into any: first one in which they have a table. */
    wayBack(player, id) {
      const ways = [...tournaments]
        .filter((tournament) => tournament.status !== 'terminated' && (!id || tournament.id === id))
        .flatMap((tournament) => wayBackInto(tournament, player) ?? []);
      return ways.find(({ hasTableOpen }) => hasTableOpen) ?? ways[0];
    },
  };
}
