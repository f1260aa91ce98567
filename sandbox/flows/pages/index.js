import { Refusal } from '../../frame/errors.js';
import { Answer } from '../../frame/http.js';
import { optional, text } from '../../frame/shape.js';
import { LEARNINGS, PAGES } from './texts.js';

const STYLE = `
  body { margin: 0 auto; padding: 24px; max-width: 640px; background: #140B34; color: #fff;
         font: 16px/1.6 'Noto Sans', 'Noto Sans Devanagari', sans-serif; }
  h1 { margin: 0 0 16px; color: #FFEF00; font-size: 24px; }
  p { margin: 0 0 12px; padding: 14px 18px; border-radius: 16px; background: #311D78; }
  footer { margin-top: 24px; color: #C4B9F2; font-size: 13px; }`;

const escaped = (value) => value.replace(/[&<>"']/g, (character) => `&#${character.charCodeAt(0)};`);

/** A page of plain texts in the product's colours. */
export function htmlPage([title, ...paragraphs], language = 'en') {
  const html = `<!doctype html><html lang="${language}"><meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>${escaped(title)}</title><style>${STYLE}</style>
<h1>${escaped(title)}</h1>${paragraphs.map((paragraph) => `<p>${escaped(paragraph)}</p>`).join('')}
<footer lang="en">Served by the Ostrel sandbox. An operator supplies the real page.</footer></html>`;
  return new Answer(html, 'html');
}

const LANGUAGES = { english: 'en', hindi: 'hi' };
const CHAT_QUERY = { site: text, name: text, phone: text, token: optional(text) };

/** The information, learning and chat pages, and the entries of the configuration that lead to them. */
export default function ({ config, origin, web }) {
  const pages = `${origin}/pages`;
  const chat = `${pages}/chat?site={0}&name={1}&phone={2}`;
  const { download: _, ...information } = PAGES;

  config.add({
    support: {
      crispId: 'sandbox',
      chat,
      chatUrl: `${chat}&token={3}`,
      email: 'support@ostrel.example',
      website: `${pages}/pro/download`,
      ...Object.fromEntries(Object.keys(information).map((name) => [name, `${pages}/{0}/${name}`])),
    },
    builds: { playStore: `${pages}/pro/download`, website: `${pages}/pro/download` },
    learnings: Object.entries(LEARNINGS).flatMap(([name, learning]) =>
      Object.keys(LANGUAGES).map((language) => ({
        title: learning[language][0],
        url: `${pages}/learn/${language}/${name}`,
        type: 'web',
        tag: `pro,${language}`,
      })),
    ),
  });

  function found(page) {
    if (!Array.isArray(page)) throw new Refusal(404, 'There is no such page');
    return page;
  }

  web.get('/pages/chat', { query: CHAT_QUERY }, ({ query }) =>
    htmlPage([
      'Support chat',
      `Hello ${query.name || 'there'}, how can we help?`,
      'Nobody answers in the sandbox. With an operator, the conversation with their support team opens here.',
    ]),
  );
  web.get('/pages/learn/:language/:name', ({ params: { language, name } }) =>
    htmlPage(found(LEARNINGS[name]?.[language]), LANGUAGES[language]),
  );
  web.get('/pages/:edition/:name', ({ params }) => htmlPage(found(PAGES[params.name])));
}
