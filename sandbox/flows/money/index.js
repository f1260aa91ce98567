import { filledText } from '../../frame/shape.js';
import { addCoupons } from './coupons.js';
import { addDeposits } from './deposits.js';
import { addHistories } from './histories.js';
import { addIdentity } from './identity.js';
import { addLeaderboards } from './leaderboards.js';
import { addPayouts } from './payouts.js';

/** The two "withdrawal limits" of an edition are the smallest amounts that it pays out. */
const CONFIGURATION = {
  payments: {
    depositGateway: 'Cashfree',
    withdrawGateway: 'Cashfree',
    isTaxDeductionEnabled: true,
    androidPaymentModes: 'UPI, Others',
  },
  limits: {
    minDepositLimit: '10',
    maxDepositLimit: '10000',
    kycUPIDepositLimit: '5000',
    kycOthersDepositLimit: '5000',
    upiWithdrawalLimit: '50',
    bankWithdrawalLimit: '100',
    autoTransferLimit: '10000',
    kycWithdrawalLimit: '1000',
    maxWithdrawalsPerDay: '3',
  },
  freeGames: {
    upiWithdrawalLimit: '10',
    bankWithdrawalLimit: '50',
    maxWithdrawalsPerDay: '2',
    maxLifetimeWithdrawalLimit: '200',
  },
  commissions: { bonusCommission: '10', referralCommission: '2', conversionCommission: '2' },
};

/** The wallet and everything around it. The README beside this file says how to reach each answer. */
export default function (sandbox) {
  const { api, config, control, ledger } = sandbox;
  config.add(CONFIGURATION);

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
