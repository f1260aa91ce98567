// The tournaments that the sandbox offers. Fees and prizes are decimal texts; times are seconds from now.

const HOUR = 3600;
const DAY = 24 * HOUR;

/** `prizes` lists `[first rank, last rank, prize of each]`; they add up to `pool`. `entries` are the bots' rows. */
export const LIVE = [
  {
    name: 'Daily Dhamaka',
    fee: '5',
    pool: '2500.50',
    perPlayer: 3,
    total: 1000,
    entries: 120,
    age: 20 * HOUR,
    endsIn: 6 * HOUR,
    prizes: [
      [1, 1, '1000'],
      [2, 2, '600.50'],
      [3, 3, '400'],
      [4, 10, '50'],
      [11, 20, '15'],
    ],
  },
  {
    name: 'Solo Sprint',
    fee: '10',
    pool: '900',
    perPlayer: 2,
    total: 100,
    entries: 8,
    age: 10 * HOUR,
    endsIn: 90 * 60,
    prizes: [[1, 1, '900']],
  },
  {
    name: 'Weekend Warrior',
    fee: '25',
    pool: '50000',
    perPlayer: 5,
    total: 5000,
    entries: 75,
    age: 8 * HOUR,
    endsIn: 2 * DAY + 5 * HOUR,
    prizes: [
      [1, 1, '20000'],
      [2, 2, '10000'],
      [3, 3, '5000'],
      [4, 10, '1000'],
      [11, 50, '200'],
    ],
  },
  {
    name: 'Full House',
    fee: '20',
    pool: '1800',
    perPlayer: 1,
    total: 60,
    entries: 60,
    age: 6 * HOUR,
    endsIn: 5 * HOUR,
    prizes: [[1, 1, '1800']],
  },
  {
    name: 'Lakhpati League',
    fee: '49',
    pool: '150000',
    perPlayer: 5,
    total: 10000,
    entries: 60,
    age: 4 * HOUR,
    endsIn: 3 * DAY,
    prizes: [
      [1, 1, '50000'],
      [2, 2, '25000'],
      [3, 3, '15000'],
      [4, 10, '3000'],
      [11, 50, '975'],
    ],
  },
  {
    name: 'Crorepati Cup',
    fee: '100',
    pool: '10000000',
    perPlayer: 10,
    total: 500000,
    entries: 130,
    age: 2 * HOUR,
    endsIn: 6 * DAY,
    prizes: [
      [1, 1, '2500000'],
      [2, 2, '1500000'],
      [3, 3, '1000000'],
      [4, 10, '250000'],
      [11, 110, '32500'],
    ],
  },
];

/** Every player has played these: `mine` entries each, and the tournament ended `endedAgo` seconds ago. */
export const PAST = [
  { name: 'Diwali Dhamaka', fee: '10', mine: 2, endedAgo: 1 * DAY },
  { name: 'Monday Marathon', fee: '5', mine: 1, endedAgo: 3 * DAY },
  { name: 'Super Six', fee: '25', mine: 3, endedAgo: 4 * DAY },
  { name: 'Night Owl Cup', fee: '10', mine: 1, endedAgo: 6 * DAY },
  { name: 'Holi Hungama', fee: '50', mine: 2, endedAgo: 9 * DAY },
].map((plan) => ({
  ...plan,
  pool: '1000',
  perPlayer: 3,
  total: 500,
  entries: 40,
  age: plan.endedAgo + 2 * DAY,
  endsIn: -plan.endedAgo,
  prizes: [
    [1, 1, '400'],
    [2, 2, '250'],
    [3, 3, '150'],
    [4, 8, '40'],
  ],
}));
