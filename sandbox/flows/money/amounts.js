import { toHundredths } from '../../frame/ledger.js';
import { satisfying } from '../../frame/shape.js';

/** The shape of the amount of an order. A payout's arrives as it was typed, so "100." is one. */
export const orderAmount = satisfying(
  'a decimal text above zero',
  (value) => typeof value === 'string' && /^\d*\.?\d*$/.test(value) && toHundredths(value) > 0,
);

export const percentOf = (hundredths, percent) => Math.round((hundredths * Number(percent)) / 100);

/** The sum, in hundredths, of one decimal text of each row. */
export const total = (rows, pick = (row) => row.amount) => rows.reduce((sum, row) => sum + toHundredths(pick(row)), 0);

/** The deposits that were paid, without the conversions that share their list. */
export const paidDeposits = (ledger, player) =>
  ledger.rows(player, 'deposits').filter(({ status, mode }) => status === 'success' && mode !== 'convert');
