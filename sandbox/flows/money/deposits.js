import { Refusal } from '../../frame/errors.js';
import { Answer } from '../../frame/http.js';
import { toDecimalText, toHundredths } from '../../frame/ledger.js';
import { boolean, check, filledText, nullable, oneOf, text } from '../../frame/shape.js';
import { orderAmount, paidDeposits } from './amounts.js';
import { cashback, usableCoupon } from './coupons.js';

/** What each gateway's payment module is handed. Every one names the order, so that a stand-in can settle it. */
const SESSIONS = {
  Cashfree: (orderId) => ({ paymentSessionId: `session_${orderId}` }),
  Juspay: (orderId, amount) => ({ sdkPayload: { requestId: orderId, payload: { orderId, amount } } }),
};

export function checkGateway({ gateway }) {
  if (!Object.hasOwn(SESSIONS, gateway)) throw new Refusal(500, 'Unsupported Gateway');
}

/** The deposit of that id among those of `players`, and whose it is. */
function findDeposit({ ledger }, players, orderId) {
  for (const player of players) {
    const deposit = ledger.rows(player, 'deposits').find((row) => row.orderId === orderId);
    if (deposit) return { player, deposit };
  }
  throw new Refusal(404, 'Order not found');
}

/**
 * Ends a pending order as "success" or "failed", as a gateway's report to the backend would, and returns the order's
 * status. An order that has ended stays as it is, so nothing is credited twice.
 */
export function settleDeposit(sandbox, orderId, status = 'success', paymentMethod = 'UPI') {
  check(status, oneOf('success', 'failed', 'pending'), 'status');
  const { ledger } = sandbox;
  const { player, deposit } = findDeposit(sandbox, sandbox.players.all, orderId);
  if (deposit.status !== 'pending') return deposit.status;

  Object.assign(deposit, { status, paymentMethod });
  if (status !== 'success') return status;

  ledger.credit(player, 'main', toHundredths(deposit.amount));
  deposit.settledAmount = deposit.amount;
  deposit.isFirstDeposit = paidDeposits(ledger, player).length === 1;
  if (deposit.couponDetails) {
    const { wallet, bonusAmount } = deposit.couponDetails;
    ledger.credit(player, wallet, toHundredths(bonusAmount));
    if (wallet === 'bonus') ledger.record(player, 'bonus', { orderId, amount: bonusAmount, status });
  }
  return status;
}

function couponDetails(sandbox, player, code, hundredths) {
  const coupon = usableCoupon(sandbox, player, code);
  if (hundredths < toHundredths(coupon.minAmount)) throw new Refusal(400, 'The amount is too small for this coupon');
  const { promoCode, bonusType, wallet } = coupon;
  return { promoCode, bonusAmount: toDecimalText(cashback(coupon, hundredths)), bonusType, wallet };
}

export function addDeposits(sandbox, settings) {
  const { api, control, ledger, origin, players, web } = sandbox;
  const random = sandbox.random.fork('deposits');
  let newestOrderId;

  const order = { amount: orderAmount, promoCode: nullable(text) };
  api.post('/payment/deposit/create-order', { body: order }, ({ player, body }) => {
    checkGateway(settings);
    const hundredths = toHundredths(body.amount);
    const coupon = body.promoCode ? { couponDetails: couponDetails(sandbox, player, body.promoCode, hundredths) } : {};
    const [orderId, amount] = [`DEP${random.id(12).toUpperCase()}`, toDecimalText(hundredths)];
    ledger.record(player, 'deposits', { orderId, amount, status: 'pending', ...coupon });
    newestOrderId = orderId;

    const { gateway } = settings;
    const paymentLink = `upi://pay?pa=ostrel@sandbox&pn=Ostrel&tr=${orderId}&am=${amount}&cu=INR`;
    return { paymentLink, orderId, gateway, ...SESSIONS[gateway](orderId, amount) };
  });

  api.get('/payment/deposit/order-status/:orderId', ({ player, params }) => {
    const { deposit } = findDeposit(sandbox, [player], params.orderId);
    const { status, amount, couponDetails, isFirstDeposit = false } = deposit;
    return { status, amount, promoCode: couponDetails?.promoCode ?? '', isFirstDeposit };
  });

  control.add('settleDeposit', ({ orderId = newestOrderId, status }) => settleDeposit(sandbox, orderId, status));

  api.post('/payment/generate-invoice', { body: { orderId: filledText, overwrite: boolean } }, ({ player, body }) => {
    const { deposit } = findDeposit(sandbox, [player], body.orderId);
    if (deposit.status !== 'success') throw new Refusal(400, 'The order has not been paid');
    deposit.invoiceUrl = `${origin}/pages/invoices/${encodeURIComponent(deposit.orderId)}`;
    return new Answer(deposit.invoiceUrl, 'txt', 201);
  });

  web.get('/pages/invoices/:orderId', ({ params }) => {
    const { player, deposit } = findDeposit(sandbox, players.all, params.orderId);
    const lines = [
      'Ostrel invoice (play money)',
      `Order:  ${deposit.orderId}`,
      `Date:   ${deposit.createdAt}`,
      `Player: ${player.profile.username}`,
      `Amount: INR ${deposit.amount}`,
    ];
    return new Answer(lines.join('\n'));
  });
}
