import { htmlPage } from '../../flows/pages/index.js';
import { Refusal } from '../../frame/errors.js';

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
