import { htmlPage } from '../../flows/pages/index.js';
import { Refusal } from '../../frame/errors.js';
import { isHuman } from './bots.js';

/**
 * The configuration document of a game of numbered seats: its table types and quick messages, a rules page for each
 * language of `howToPlay` (a title and its paragraphs), and what else the game has in `extra`, after its tables.
 */
export function seatedConfiguration(origin, { path, howToPlay, messages, tables, ...extra }) {
  return {
    underMaintenance: false,
    onlineUsersCount: {
      isUserCountEnabled: true,
      totalUserCountOffset: 0,
      tableUserCountVariance: 0,
      tableUserCountOffsets: {},
    },
    messages,
    learnings: Object.entries(howToPlay).map(([language, [title]]) => ({
      title,
      url: `${origin}/pages/${path}/rules/${language}`,
      type: 'web',
      tag: 'pro,base',
    })),
    tables,
    ...extra,
    features: { playAgainTimer: 15 },
    assets: { banners: [], bundles: [], jsons: [] },
  };
}

/** Serves the rules pages that `seatedConfiguration` names. */
export function addRulesPages(web, path, howToPlay) {
  web.get(`/pages/${path}/rules/:language`, ({ params: { language } }) => {
    if (!Object.hasOwn(howToPlay, language)) throw new Refusal(404, 'There is no such page');
    return htmlPage(howToPlay[language], language);
  });
}

/** The part of a table's prize that each of its winners takes, in whole hundredths; nothing without a winner. */
export const shareOf = ({ prize, winners }) => (winners.length > 0 ? Math.floor(prize / winners.length) : 0);

/**
 * What the tables of a seated game ask of it as they end: each human's game is settled with its history row when they
 * leave and at the end, when those still seated hear `gameEnded(table, share)`; the lobby's counts follow.
 */
export function seatedHost({ tables, ledger, gameId, gameEnded, historyRow, countsChanged }) {
  const settle = (table, seat) => {
    if (seat.player.isBot) return;
    const won = table.winners.includes(seat);
    const prize = won ? shareOf(table) : 0;
    ledger.settleGame(seat.player, gameId, { won, prize, row: historyRow(table, seat, won, prize) });
  };
  const host = {
    tell: (table, event, payload) => tables.tell(table, event, payload),
    onLeft(table, seat) {
      settle(table, seat);
      countsChanged(table.tableType.tableTypeId);
    },
    onFinished(table) {
      for (const seat of table.present) settle(table, seat);
      host.tell(table, 'gameEnd', gameEnded(table, shareOf(table)));
      for (const seat of table.present) if (isHuman(seat.player)) tables.forgetIfTold(seat.player);
      countsChanged(table.tableType.tableTypeId);
    },
  };
  return host;
}
