import { Refusal } from '../../frame/errors.js';
import { page, toHundredths } from '../../frame/ledger.js';
import { paging } from '../../frame/shape.js';
import { paidDeposits, percentOf } from './amounts.js';

const DAY_SECONDS = 24 * 3600;

const flat = (promoCode, bonus, minimum, more) => ({
  promoCode,
  name: `Flat ₹${bonus} cashback`,
  description: `Add ₹${minimum} or more and get ₹${bonus} back.`,
  bonusType: 'rupees',
  bonusAmount: `${bonus}`,
  minAmount: `${minimum}`,
  maxAmount: `${bonus}`,
  ...more,
});

const share = (promoCode, percent, minimum, cap, more) => ({
  promoCode,
  name: `${percent}% cashback`,
  description: `Add ₹${minimum} or more and get ${percent}% back, up to ₹${cap}.`,
  bonusType: 'percentage',
  bonusAmount: `${percent}`,
  minAmount: `${minimum}`,
  maxAmount: `${cap}`,
  ...more,
});

const COUPONS = [
  share('WELCOME', 50, 50, 250, { isOnlyForFirstDeposit: true }),
  flat('FLAT10', 10, 100, { limit: 5 }),
  flat('FLAT25', 25, 200),
  share('WEEKEND', 10, 250, 100, { limit: 3 }),
  flat('LUDO40', 40, 300),
  flat('FLAT75', 75, 500, { wallet: 'main' }),
  share('FESTIVE', 15, 750, 300),
  flat('FLAT150', 150, 1000),
  share('CHAMPION', 20, 1500, 600),
  flat('FLAT350', 350, 2000),
  share('ROYAL', 25, 3000, 1500),
  flat('FLAT1000', 1000, 5000),
  flat('EXPIRED', 20, 100, { daysLeft: -1 }),
  flat('VIPONLY', 500, 100, { isForAll: false }),
];

/** A coupon as this player sees it now. */
function describe({ clock, ledger }, player, { daysLeft = 30, ...terms }) {
  const coupon = {
    limit: 1,
    isForAll: true,
    isDeleted: false,
    isOnlyForFirstDeposit: false,
    wallet: 'bonus',
    ...terms,
  };
  const uses = paidDeposits(ledger, player).filter((row) => row.couponDetails?.promoCode === coupon.promoCode);
  return {
    ...coupon,
    status: uses.length < coupon.limit ? 'active' : 'limitExceeded',
    createdAt: clock.iso(-7 * DAY_SECONDS),
    expireAt: clock.iso(daysLeft * DAY_SECONDS),
  };
}

const isExpired = (coupon, clock) => Date.parse(coupon.expireAt) < clock.now();

/** The coupon of a code, or the reason why this player cannot use it. */
export function usableCoupon(sandbox, player, code) {
  const terms = COUPONS.find(({ promoCode }) => promoCode === code.toUpperCase());
  if (!terms) throw new Refusal(404, 'Coupon not found');

  const coupon = describe(sandbox, player, terms);
  if (isExpired(coupon, sandbox.clock)) throw new Refusal(400, 'Coupon is expired');
  if (!coupon.isForAll) throw new Refusal(400, 'Coupon is not for you');
  if (coupon.isOnlyForFirstDeposit && paidDeposits(sandbox.ledger, player).length > 0) {
    throw new Refusal(400, 'Coupon is only for first deposit');
  }
  if (coupon.status !== 'active') throw new Refusal(400, 'Coupon is not active');
  return coupon;
}

/** What a deposit of `hundredths` earns with the coupon, in hundredths. */
export function cashback({ bonusType, bonusAmount, maxAmount }, hundredths) {
  if (bonusType === 'rupees') return toHundredths(bonusAmount);
  return Math.min(percentOf(hundredths, bonusAmount), toHundredths(maxAmount));
}

export function addCoupons(sandbox) {
  sandbox.api.get('/promo/coupons', { query: paging }, ({ player, query }) => {
    const offered = COUPONS.map((terms) => describe(sandbox, player, terms)).filter(
      (coupon) => coupon.isForAll && !isExpired(coupon, sandbox.clock),
    );
    return page(offered, query, 'items');
  });

  sandbox.api.get('/promo/coupons/:code', ({ player, params }) => usableCoupon(sandbox, player, params.code));
}
