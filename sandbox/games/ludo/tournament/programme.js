const HOUR = 3600;
const DAY = 24 * HOUR;

/** Bands of `[first rank, last rank, percentage of the pool for each]`, by the number of winners. */
export const PRIZES = {
  1: [[1, 1, 100]],
  2: [
    [1, 1, 70],
    [2, 2, 30],
  ],
  4: [
    [1, 1, 50],
    [2, 2, 30],
    [3, 4, 10],
  ],
  16: [
    [1, 1, 30],
    [2, 2, 18],
    [3, 4, 8],
    [5, 8, 5],
    [9, 16, 2],
  ],
};

const plan = ([name, fee, playersPerGame, rounds, winners, startsIn]) => ({
  name,
  fee,
  playersPerGame,
  rounds,
  winners,
  startsIn,
});

/** Each comes round again when its registration ends, so the first is never more than two minutes away. */
export const REGULARS = [
  ['Express Cup', 10, 2, 2, 1, 100],
  ['Chai Break Clash', 5, 4, 2, 4, HOUR],
  ['Evening Masters', 50, 2, 4, 4, 3 * HOUR],
  ['Royal Rumble', 150, 4, 3, 16, 6 * HOUR],
  ['Lone Champion', 250, 2, 3, 1, 12 * HOUR],
  ['Weekend Grand Slam', 1000, 4, 3, 16, 2 * DAY],
].map(plan);

/** What each player is taken to have played in. The largest has three pages of leaderboard. */
export const PAST = [
  ['Monsoon Open', 25, 2, 7, 16, -1 * DAY],
  ['Sunrise Sprint', 10, 2, 2, 4, -2 * DAY],
  ['Festival Cup', 100, 4, 3, 16, -3 * DAY],
  ['Midnight Duel', 50, 2, 3, 1, -5 * DAY],
  ['Rookie Rally', 5, 4, 2, 4, -8 * DAY],
].map(plan);
