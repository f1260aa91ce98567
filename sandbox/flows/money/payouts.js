import { Refusal } from '../../frame/errors.js';
import { toDecimalText, toHundredths } from '../../frame/ledger.js';
import { anything, check, oneOf } from '../../frame/shape.js';
import { orderAmount, paidDeposits, percentOf, total } from './amounts.js';
import { checkGateway } from './deposits.js';

const TAX_PERCENT = 30;
const DAY_MILLISECONDS = 24 * 3600 * 1000;
const APRIL = 3;

const ACCOUNTS = {
  IMPS: { accountNumber: /^\d{9,18}$/, ifscCode: /^[A-Z]{4}0[A-Z0-9]{6}$/ },
  UPI: { upiId: /^[\w.-]+@[A-Za-z]+$/ },
};
const PAYOUT = { amount: orderAmount, payoutType: oneOf(...Object.keys(ACCOUNTS)), accountInfo: anything };

/** A payout that ends in one of these leaves the money in the wallet. */
const isUnpaid = (status) => status === 'failed' || status === 'refund';

function financialYear(now) {
  const date = new Date(now);
  const start = date.getUTCFullYear() - (date.getUTCMonth() < APRIL ? 1 : 0);
  return `${start}-${start + 1}`;
}

/** The bank's verdict, which the account's name or number decides. */
function checkAccount({ accountNumber, upiId }) {
  const account = accountNumber ?? upiId;
  if (/^(0+$|invalid@)/.test(account)) throw new Refusal(400, 'Details is not valid');
  if (/^(1+$|stranger@)/.test(account)) {
    throw new Refusal(400, 'Name at bank account (A. Stranger) does not match with KYC name');
  }
}

function rememberAccount(player, { accountNumber, ifscCode, upiId }) {
  if (player.verifiedAccounts.some((known) => known.accountNumber === accountNumber && known.upiId === upiId)) return;
  player.verifiedAccounts.push({ accountNumber, ifsc: ifscCode, upiId, accountHolderName: player.profile.name });
}

export function addPayouts(sandbox, settings) {
  const { api, clock, config, ledger, players } = sandbox;
  const random = sandbox.random.fork('payouts');
  const newOrderId = (prefix) => prefix + random.id(12).toUpperCase();
  players.onCreated((player) => (player.verifiedAccounts = []));

  const payoutsOf = (player) =>
    ledger.rows(player, 'withdrawals').filter(({ status, mode }) => !isUnpaid(status) && mode !== 'convert');
  const paidTax = (player) => total(payoutsOf(player), (row) => row.taxDeduction?.tdsAmount ?? 0);

  /** Tax is due on what a player takes out beyond what they put in. */
  function taxOn(player, hundredths) {
    const winnings = total(payoutsOf(player)) + hundredths - total(paidDeposits(ledger, player));
    const due = percentOf(winnings, TAX_PERCENT) - paidTax(player);
    return Math.min(Math.max(due, 0), percentOf(hundredths, TAX_PERCENT));
  }

  function checkLimits(player, hundredths) {
    const { limits, freeGames } = config.current;
    const { isProActive: isOnQuota } = player.profile;
    const payouts = payoutsOf(player);

    const perDay = Number((isOnQuota ? freeGames : limits).maxWithdrawalsPerDay);
    if (payouts.filter((row) => clock.now() - Date.parse(row.createdAt) < DAY_MILLISECONDS).length >= perDay) {
      throw new Refusal(400, `Sorry, you've reached the maximum daily withdrawal limit of ${perDay}`);
    }
    if (!isOnQuota) return;
    const left = toHundredths(freeGames.maxLifetimeWithdrawalLimit) - total(payouts);
    if (left <= 0) throw new Refusal(400, "You've reached the maximum withdrawal limit for this version");
    if (hundredths > left) throw new Refusal(400, `You can withdraw up to ${Math.floor(left / 100)}`);
  }

  api.post('/payment/payout/create-order', { body: PAYOUT }, ({ player, body }) => {
    const { payoutType, accountInfo } = body;
    const hundredths = toHundredths(body.amount);
    check(accountInfo, ACCOUNTS[payoutType], 'request/body/accountInfo');
    checkGateway(settings);
    checkAccount(accountInfo);
    checkLimits(player, hundredths);

    const status = settings.payoutStatus;
    const order = { status, orderId: newOrderId('PAY'), amount: toDecimalText(hundredths) };
    ledger.debit(player, 'win', hundredths, 'Insufficient balance in your win Wallet.');
    if (isUnpaid(status)) ledger.credit(player, 'win', hundredths);
    if (status === 'refund') ledger.record(player, 'refunds', order);

    const tax = isUnpaid(status) ? 0 : taxOn(player, hundredths);
    ledger.record(player, 'withdrawals', {
      ...order,
      payoutType,
      settledAmount: toDecimalText(hundredths - tax),
      taxDeduction: {
        isTdsDeducted: tax > 0,
        tdsAmount: toDecimalText(tax),
        financialYear: financialYear(clock.now()),
      },
    });
    rememberAccount(player, accountInfo);
    return order;
  });

  api.get('/payment/payout/verified-accounts', ({ player }) => player.verifiedAccounts);

  api.get('/payment/payout/tax-details', ({ player }) => ({
    financialYear: financialYear(clock.now()),
    paidTds: toDecimalText(paidTax(player)),
    tdsLiability: toDecimalText(taxOn(player, player.balances.win)),
  }));

  api.post('/payment/payout/convert-to-main', { body: { amount: orderAmount } }, ({ player, body }) => {
    const hundredths = toHundredths(body.amount);
    const reward = percentOf(hundredths, config.current.commissions.conversionCommission || 0);
    ledger.debit(player, 'win', hundredths, 'Insufficient Wallet Balance');
    ledger.credit(player, 'main', hundredths + reward);

    // It leaves one balance and enters another, so both histories list it.
    const order = { status: 'success', orderId: newOrderId('CON'), amount: toDecimalText(hundredths) };
    ledger.record(player, 'withdrawals', { ...order, mode: 'convert' });
    ledger.record(player, 'deposits', { ...order, mode: 'convert', conversionReward: toDecimalText(reward) });
    return order;
  });
}
