import { page, toDecimalText } from '../../frame/ledger.js';
import { paging } from '../../frame/shape.js';
import { sampleName } from './names.js';

/** Whoever signs in with this number has a long past, so that paging can be seen. */
const VETERAN_NUMBER = '9000000000';
const SAMPLE_ROWS = 45;
const SECONDS_BETWEEN_SAMPLES = 26 * 3600;

const GAMES = [
  'ludo',
  'tresko',
  'callbreak',
  'zizedurevuzavorive',
  'snakesandladders',
  'rummy',
  'jinsor',
  'handcricket',
];

/** The ledger's list behind each path. */
const LISTS = {
  '/payment/payout/history': 'withdrawals',
  '/payment/deposit/history': 'deposits',
  '/transactions/bonus/history': 'bonus',
  '/transactions/refund/history': 'refunds',
  '/promo/referral/history': 'referrals',
  ...Object.fromEntries(GAMES.map((game) => [`/history/${game}`, game])),
};

const cycle = (index, ...choices) => choices[index % choices.length];

/** The n-th row of each list, in turn of every kind that the screens tell apart. */
const SAMPLES = {
  withdrawals: (n, amount) => ({
    orderId: `PAY${100000 + n}`,
    amount,
    status: cycle(n, 'success', 'success', 'pending', 'failed', 'refund', 'ManualReview', 'success'),
    payoutType: cycle(n, 'UPI', 'IMPS'),
    settledAmount: amount,
  }),
  deposits: (n, amount) => ({
    orderId: `DEP${100000 + n}`,
    amount,
    status: cycle(n, 'success', 'success', 'failed', 'success', 'pending'),
    paymentMethod: cycle(n, 'UPI', 'Card', 'Net banking'),
    settledAmount: amount,
  }),
  bonus: (n, amount) => ({ orderId: `BON${100000 + n}`, amount, status: 'success' }),
  refunds: (n, amount) => ({
    orderId: `REF${100000 + n}`,
    amount,
    status: 'refund',
    ...cycle(
      n,
      { type: 'adminRefund' },
      { type: 'ludoTournamentRefund', game: 'ludo', tournamentId: `T${4000 + n}`, tournamentName: 'Evening Cup' },
    ),
  }),
  ludo: (n) => ({
    tableId: `LD${730000 + n}`,
    joinFee: cycle(n, '10', '25', '50', '0', '100'),
    gameType: cycle(n, 'classic', 'quick'),
    outcome: cycle(n, 'won', 'lost', 'won'),
    winLoseAmount: cycle(n, 10, 25, 50, 0, 100) * cycle(n, 1.8, 1, 1.8),
    roomSize: cycle(n, 2, 2, 2, 4),
  }),
  referrals: (n) => ({
    userName: sampleName(n),
    referralType: cycle(n, 'install', 'install', 'deposit'),
    os: cycle(n, 'Android OS 14', 'Android OS 12', 'iOS 17', 'Android OS 13'),
    amount: cycle(n, '10.00', '10.00', '25.00'),
    dialingCode: '91',
    isSuspiciousUser: n % 9 === 1,
  }),
};

export function addHistories({ api, clock, control, hints, ledger, players }) {
  for (const [path, list] of Object.entries(LISTS)) {
    api.get(path, { query: paging }, ({ player, query }) => page(ledger.rows(player, list), query));
  }

  /** They lie in the past, and their money is taken to be in the balances already. */
  function addSamples(player, count = SAMPLE_ROWS) {
    for (const [list, sample] of Object.entries(SAMPLES)) {
      for (let n = 0; n < count; n++) {
        const amount = toDecimalText(cycle(n, 100, 250, 50, 500, 120, 1000) * 100);
        const createdAt = clock.iso(-(n + 1) * SECONDS_BETWEEN_SAMPLES);
        ledger.rows(player, list).push({ ...sample(n, amount), createdAt });
      }
    }
  }

  control.add('sampleHistories', ({ count, ...who }) => addSamples(players.named(who), count));
  players.onCreated((player) => player.profile.mobileNumber.number === VETERAN_NUMBER && addSamples(player));
  hints.push(`The number ${VETERAN_NUMBER} has long game, transaction and referral histories.`);
}
