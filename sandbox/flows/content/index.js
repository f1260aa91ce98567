import { createHash } from 'node:crypto';
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { Refusal } from '../../frame/errors.js';
import { Answer } from '../../frame/http.js';
import { COUNTRIES, RUNNING } from '../configuration.js';
import { drawHeader, drawLogo, drawPopup, drawTallTile, drawWideTile } from './artwork.js';
import { GAMES, PROMOTIONS } from './catalogue.js';

const DATA_FOLDER = fileURLToPath(new URL('data', import.meta.url));
const EVERY_COUNTRY = COUNTRIES.map(({ countryCode }) => countryCode).join(',');

const sha256 = (content) => createHash('sha256').update(content).digest('hex');
/** The client caches by name alone, so a name changes with its content. */
const stamped = (name, content, extension) => `${name}-${sha256(content).slice(0, 8)}.${extension}`;

/** The list of games with their configurations, and everything that is downloaded. */
export default function ({ bundlesFolder, config, games, origin, web }) {
  const pictures = new Map();

  function banner(file, picture, tag, goToUrl) {
    pictures.set(`${file}.svg`, picture);
    const downloadLink = `${origin}/assets/banners/${file}.svg`;
    return { name: stamped(file, picture, 'svg'), text: '', tag, downloadLink, goToUrl };
  }

  const promotionBanners = PROMOTIONS.flatMap((promotion) =>
    ['english', 'hindi'].map((language) => {
      const draw = promotion.tag.includes('header') ? drawHeader : drawPopup;
      const picture = draw(promotion, promotion[language]);
      return banner(`${promotion.name}-${language}`, picture, `${promotion.tag},pro,${language}`, promotion.link);
    }),
  );

  const gameBanners = new Map(
    GAMES.map((game) => {
      const [tag, draw] = game.isFeatured ? ['popular', drawWideTile] : ['other', drawTallTile];
      const link = `osg://${game.id}`;
      const tile = banner(`${game.name}-tile`, draw(game), tag, link);
      return [game, [tile, banner(`${game.name}-logo`, drawLogo(game), 'logo', link)]];
    }),
  );

  /** Looked at on every request, so that a rebuilt bundle needs no restart. */
  function bundlesOf({ name }) {
    const path = join(bundlesFolder, `${name}.rcc`);
    if (!existsSync(`${path}.sha256`)) return [];
    const [checksum] = readFileSync(`${path}.sha256`, 'utf8').split(' ');
    const tag = `android,pro,${RUNNING.version}.${RUNNING.code}`;
    const downloadLink = `${origin}/assets/bundles/${name}.rcc`;
    return [{ name: stamped(name, checksum, 'rcc'), tag, downloadLink, sha256: checksum }];
  }

  function entryOf(game) {
    return config.withOverrides(`${game.id}/entry`, {
      id: game.id,
      name: game.title,
      tag: games.has(game.id) ? '' : 'Coming soon',
      config: `${origin}/config/${game.name}.json`,
      category: 'android,pro',
      countries: EVERY_COUNTRY,
      featuredCountries: game.isFeatured ? EVERY_COUNTRY : '',
      assets: { banners: gameBanners.get(game), bundles: bundlesOf(game), jsons: [] },
    });
  }

  const jsons = readdirSync(DATA_FOLDER).map((name) => ({ name, downloadLink: `${origin}/assets/data/${name}` }));
  config.add(() => ({ assets: { banners: promotionBanners, bundles: [], jsons }, games: GAMES.map(entryOf) }));

  for (const { id, name } of GAMES) {
    web.get(`/config/${name}.json`, () => {
      if (!games.has(id)) throw new Refusal(404, `${id} cannot be played yet`);
      return config.withOverrides(id, { underMaintenance: false, ...games.get(id).config() });
    });
  }

  web.get('/assets/data/:name', ({ params }) => Answer.file(DATA_FOLDER, params.name));
  web.get('/assets/bundles/:name', ({ params }) => Answer.file(bundlesFolder, params.name));
  web.get('/assets/banners/:name', ({ params }) => {
    if (!pictures.has(params.name)) throw new Refusal(404, 'There is no such banner');
    return new Answer(Buffer.from(pictures.get(params.name)), 'svg');
  });
}
