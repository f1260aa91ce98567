import { page } from '../../frame/ledger.js';
import { check, decimalText, nullable, number, optional, paging, text } from '../../frame/shape.js';
import { Limits, Rounds } from './rounds.js';

const positive = optional(number);
const SETTINGS = {
  windowSeconds: positive,
  pauseSeconds: positive,
  tickSeconds: positive,
  bots: positive,
};
const BotPlan = { amount: number, after: optional(number), cashoutAt: optional(nullable(number)) };

const configuration = () => ({
  underMaintenance: false,
  ...Limits,
  betAmounts: '10,50,100,500',
  onlineUsersCount: { isUserCountEnabled: true, totalUserCountOffset: 120, tableUserCountVariance: 0 },
  learnings: [],
  assets: { banners: [], bundles: [], jsons: [] },
});

export default function (sandbox) {
  const { api, control, players, sockets } = sandbox;
  const socket = sockets.get('Jinsor');
  const rounds = new Rounds(sandbox, socket);

  sandbox.addGame('Jinsor', {
    config: configuration,
    // The shell takes the player back into the game while they have money in a round.
    running: (player) => (rounds.hasStake(player) ? { game: 'Jinsor' } : undefined),
    greet: ({ player, reply }) => {
      rounds.start();
      reply('reconnectGame', rounds.recordFor(player) ?? { isReconnected: false });
    },
  });

  socket.on('bet', { userId: text, username: nullable(text), amount: number }, ({ player, data }) => {
    rounds.bet(player, data.amount);
  });
  socket.on('cashoutReq', { multiplier: decimalText }, ({ player, data }) => {
    rounds.cashout(player, Number(data.multiplier));
  });

  api.get('/jinsor/history/round', { query: paging }, ({ query }) => page(rounds.history(), query));

  control.add('jinsorSetup', ({ crashes, botBets, ...settings }) => {
    check(settings, SETTINGS, 'settings');
    check(crashes ?? [], [number], 'crashes');
    check(botBets ?? [], [BotPlan], 'botBets');
    Object.assign(rounds.settings, settings);
    if (crashes) rounds.scriptedCrashes = crashes;
    if (botBets) rounds.scriptedBots = botBets;
  });

  control.add('jinsorRound', (who) => {
    const round = rounds.round;
    if (!round) throw new Error('no round has begun: nobody has connected to Jinsor');
    const me = players.named(who);
    const bets = [...round.bets.values()].map(({ player, stake, cashout, multiplier }) => ({
      userId: player.userId,
      isMine: player === me,
      betAmount: stake / 100,
      cashoutAmount: cashout / 100,
      multiplierValue: multiplier,
    }));
    const { roundNo, phase, multiplier, crashAt, deadline } = round;
    return { roundNo, phase, multiplier, crashAt, deadline, bets };
  });
}
