/** The part of the fees that is paid out as prizes. */
export const PAYOUT = 0.9;
/** No bot ever comes to this table, so that a search can be seen to run out. */
export const NEVER_FILLS = 'callbreak-200';

const FREE_TABLE_PRIZE = '1';

/** Fee and rounds. A link names a table by its fee, so no two share one. */
const TABLE_TYPES = [
  [0, 2],
  [5, 1],
  [10, 3],
  [25, 5],
  [50, 5],
  [100, 5],
  [200, 5],
  [1000, 5],
].map(([fee, totalRounds], index) => ({
  tableTypeId: `callbreak-${fee}`,
  amount: String(fee),
  winnings: fee > 0 ? String(Math.round(fee * 4 * PAYOUT)) : FREE_TABLE_PRIZE,
  totalRounds,
  userCount: String(60 - 7 * index),
}));

export const tableTypes = () => structuredClone(TABLE_TYPES);

export const configuration = () => ({
  underMaintenance: false,
  onlineUsersCount: {
    isUserCountEnabled: true,
    totalUserCountOffset: 0,
    tableUserCountVariance: 0,
    tableUserCountOffsets: {},
  },
  messages: ['Hello!', 'Good luck!', 'Well played!', 'Nice call!', 'Oh no!', 'Play fast!', 'So close!', 'Good game!'],
  learnings: [],
  tables: tableTypes(),
  features: { playAgainTimer: 15 },
  assets: { banners: [], bundles: [], jsons: [] },
});
