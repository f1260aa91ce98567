import { filledText } from '../../frame/shape.js';
import { addCoupons } from './coupons.js';
import { addDeposits } from './deposits.js';
import { addHistories } from './histories.js';
import { addIdentity } from './identity.js';
import { addLeaderboards } from './leaderboards.js';
import { addPayouts } from './payouts.js';

/** The wallet and everything around it. The README beside this file says how to reach each answer. */
export default function (sandbox) {
  const { api, control, ledger } = sandbox;

  const settings = { gateway: 'Cashfree', payoutStatus: 'success' };
  control.add('payments', (changes) => Object.assign(settings, changes));

  api.get('/users/wallet', ({ player }) => ledger.wallet(player));
  // One rupee a coin, so that an order credits the same whether it names the coins or their price.
  api.get('/payment/conversion-rate', () => ({ currencyCode: 'INR', currencySymbol: '₹', conversionRate: 1 }));
  api.post('/users/feedback', { body: { message: filledText } }, () => {});

  addCoupons(sandbox);
  addDeposits(sandbox, settings);
  addPayouts(sandbox, settings);
  addIdentity(sandbox);
  addHistories(sandbox);
  addLeaderboards(sandbox);
}
