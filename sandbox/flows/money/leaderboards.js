import { page, toDecimalText, toHundredths } from '../../frame/ledger.js';
import { oneOf, paging } from '../../frame/shape.js';
import { sampleName } from './names.js';

const RIVALS = 44;
const AVATARS = 8;
const DAYS = { day: 1, week: 7, month: 30 };
const QUERY = { dwm: oneOf(...Object.keys(DAYS)), ...paging };

/** The player's standing on each board: how often they scored, and how much in hundredths. */
function gameScore({ stats }) {
  const games = Object.values(stats);
  return {
    count: games.reduce((sum, game) => sum + game.winMatches + game.lossMatches, 0),
    amount: games.reduce((sum, game) => sum + toHundredths(game.earnedMoney), 0),
  };
}
const referralScore = ({ referral }) => ({ count: referral.count, amount: toHundredths(referral.earning) });

export function addLeaderboards(sandbox) {
  /** The player among made-up rivals, who are the same at every request for a board and period. */
  function standings(board, period, { profile }, score, maxAmountEach) {
    const random = sandbox.random.fork(`${board}/${period}`);
    const rivals = Array.from({ length: RIVALS }, (_, index) => {
      const count = random.integer(DAYS[period], 20 * DAYS[period]);
      return {
        name: sampleName(index),
        avatar: index % AVATARS,
        dialingCode: index % 7 === 3 ? random.pick(['977', '880', '254']) : '91',
        count,
        amount: count * random.integer(5, maxAmountEach) * 100,
      };
    });
    const { name, avatar, mobileNumber } = profile;
    const me = { name, avatar, dialingCode: mobileNumber.dialingCode, ...score(profile) };
    const rows = [...rivals, me].sort((a, b) => b.amount - a.amount);
    rows.forEach((row, index) => (row.rank = index + 1));
    return { me, rows };
  }

  const gamesQuery = { game: oneOf('zidurezizuv'), ...QUERY };
  sandbox.api.get('/history/leaderboard', { query: gamesQuery }, ({ player, query }) => {
    const { me, rows } = standings('games', query.dwm, player, gameScore, 90);
    const describe = ({ name, count, amount, ...row }) => ({
      ...row,
      playedGames: count,
      username: name,
      winAmount: toDecimalText(amount),
    });
    return { myPlayer: describe(me), ...page(rows.map(describe), query) };
  });

  sandbox.api.get('/promo/referral/leaderboard', { query: QUERY }, ({ player, query }) => {
    const { me, rows } = standings('referrals', query.dwm, player, referralScore, 15);
    const describe = ({ name, count, amount, ...row }) => ({
      ...row,
      totalReferrals: count,
      userName: name,
      referralEarnings: toDecimalText(amount),
    });
    return { myPlayerReferral: describe(me), ...page(rows.map(describe), query, 'referralHistory') };
  });
}
