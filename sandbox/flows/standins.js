import { Malformed } from '../frame/errors.js';
import { check, filledText, oneOf, parseJson, text } from '../frame/shape.js';
import { settleDeposit } from './money/deposits.js';

/** What becomes of the order, for each way in which a payment can end. */
const ORDER_STATUS = { success: 'success', failed: 'failed', cancelled: 'failed', pending: 'pending' };

/** How each payment module finds the order in what the client handed it. */
const ORDER_OF = {
  UPI: (link) => /^upi:\/\/pay\?.*\btr=(\w+)/.exec(link)?.[1],
  Cashfree: (session) => /^session_(\w+)$/.exec(session)?.[1],
  Juspay: (payload) => parseJson(payload, 'request/body/session').payload?.orderId,
};

/** The phone behind the stand-ins of a development build: its payment applications, its number and its inbox. */
export default function (sandbox) {
  const { control, web } = sandbox;
  let paymentOutcome = 'success';
  let ownNumber = '';
  const inbox = [];

  control.add('paymentOutcome', ({ outcome }) => {
    check(outcome, oneOf(...Object.keys(ORDER_STATUS)), 'outcome');
    paymentOutcome = outcome;
  });
  control.add('numberHint', ({ number }) => {
    check(number, text, 'number');
    ownNumber = number;
  });
  control.add('textMessage', (message) => {
    check(message, { text: filledText }, 'message');
    inbox.push(message);
  });

  const payment = { module: oneOf(...Object.keys(ORDER_OF)), session: filledText };
  web.post('/standins/pay', { body: payment }, ({ body: { module, session } }) => {
    const orderId = ORDER_OF[module](session);
    if (!orderId) throw new Malformed(`request/body/session is not what ${module} needs`);
    settleDeposit(sandbox, orderId, ORDER_STATUS[paymentOutcome], module === 'UPI' ? 'UPI' : 'Card');
    return { outcome: paymentOutcome };
  });
  web.post('/standins/number-hint', { body: {} }, () => ({ number: ownNumber }));
  web.post('/standins/next-message', { body: {} }, () => inbox.shift());
}
