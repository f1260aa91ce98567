// What a player may do on his turn, computed as the client computes it: in 32-bit floats, from the texts it was sent.
// The table offers exactly these actions, so it must accept exactly these.

const f = Math.fround;
const money = (hundredths) => f(Number((hundredths / 100).toFixed(2)));
const toHundredths = (amount) => Math.round(amount * 100);

/**
 * `table` has `chaal` and `limit` in hundredths and `order`, the seats in the order of the client's list; `seat` has
 * `stack`, `seen`, `chaalAfterSeen`, `active`, `allin`.
 */
export function offer(table, seat) {
  const stack = money(seat.stack);
  const limit = money(table.limit);
  const doubled = seat.seen && seat.chaalAfterSeen ? 2 : 1;
  const wanted = f(money(table.chaal) * doubled);
  const chaal = wanted < limit ? wanted : limit;
  const step = f(chaal + f(0.01));
  const tenth = f(chaal * f(1.1));
  const minRaise = step > tenth ? step : tenth;
  const maxRaise = Math.min(stack, f(2 * chaal), limit);

  const inHand = table.order.filter((other) => other.active || other.allin).length;
  const active = table.order.filter((other) => other.active).length;
  const seenCount = table.order.filter((other) => other.seen).length;

  const canChaal = stack > chaal;
  const canAllIn = !canChaal && stack > 0;
  const canRaise = stack > minRaise && minRaise < limit;
  const canShowdown = canChaal && seat.seen && active === 2 && chaal < limit;
  const canSideshow =
    canChaal &&
    seat.seen &&
    seenCount >= 2 &&
    active >= 3 &&
    previousActive(table.order, seat)?.seen === true &&
    chaal < limit;
  return {
    chaal: toHundredths(chaal),
    minRaise: toHundredths(minRaise),
    maxRaise: toHundredths(maxRaise),
    doubled,
    buttons: inHand > 1,
    canChaal,
    canAllIn,
    canRaise,
    canShowdown,
    canSideshow,
  };
}

/** The partner of a side show: the nearest earlier seat of the list, wrapping round, that is still active. */
export function previousActive(order, seat) {
  const start = order.indexOf(seat);
  for (let step = 1; step <= order.length; step++) {
    const other = order[(start - step + order.length * 2) % order.length];
    if (other.active) return other;
  }
  return undefined;
}

/** Whether a raise of `amount` hundredths is what the slider can give, at its two-decimal rounding. */
export const isRaiseWithin = (rules, amount) => amount >= rules.minRaise && amount <= rules.maxRaise;

/** Whether "allin" is offered: by the bar when the chaal cannot be paid, or as a raise of the whole stack. */
export const canGoAllIn = (rules, seat) =>
  rules.canAllIn || (rules.canRaise && seat.stack <= rules.maxRaise && seat.stack >= rules.minRaise);

/** The bar's bets, left to right, as the action names that they send. */
export function barButtons(rules) {
  if (!rules.buttons) return [];
  const show = rules.canShowdown ? 'showdown' : rules.canSideshow ? 'sideshow' : null;
  const stake = rules.canChaal ? 'chaal' : rules.canAllIn ? 'allin' : null;
  return ['pack', show, stake, rules.canRaise ? 'raise' : null].filter(Boolean);
}
