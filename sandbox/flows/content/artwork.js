import { readFileSync } from 'node:fs';

// Banners are put together from a backdrop, an emblem and words. They keep to SVG Tiny, which is what Qt draws.

const EMBLEM_SIZE = 400;
const RAY_COUNT = 12;
/** Around the emblem: x and y in units of its radius, and a size. */
const SPARKLES = [
  [-0.98, -0.55, 16],
  [0.92, -0.62, 11],
  [-0.85, 0.62, 9],
  [0.98, 0.4, 14],
  [-0.5, -0.82, 7],
];

const readEmblem = (name) => readFileSync(new URL(`emblems/${name}.svg`, import.meta.url), 'utf8');

function emblemAt(name, x, y, size) {
  const drawing = readEmblem(name).replace(/^<svg[^>]*>|<\/svg>\s*$/g, '');
  return `<g transform="translate(${x - size / 2} ${y - size / 2}) scale(${size / EMBLEM_SIZE})">${drawing}</g>`;
}

/** A rounded card whose light falls on the emblem at (x, y). */
function card({ emblem, colours: [light, dark] }, width, height, { x, y, size }, words = '') {
  const reach = Math.min(size * 0.8, Math.hypot(Math.min(x, width - x), Math.min(y, height - y)));
  const ray = (_, index) =>
    `<path d="M0 0L${reach} ${-reach / 8}V${reach / 8}Z" transform="rotate(${(index * 360) / RAY_COUNT})"/>`;
  const sparkle = ([dx, dy, radius]) =>
    `<path d="M0-1Q0 0 1 0Q0 0 0 1Q0 0-1 0Q0 0 0-1Z"
       transform="translate(${x + (dx * size) / 2} ${y + (dy * size) / 2}) scale(${radius * 1.3})"/>`;

  return `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" viewBox="0 0 ${width} ${height}">
  <defs>
    <radialGradient id="ground" gradientUnits="userSpaceOnUse" cx="${x}" cy="${y}" r="${Math.max(width, height) * 0.8}">
      <stop offset="0" stop-color="${light}"/><stop offset="1" stop-color="${dark}"/>
    </radialGradient>
    <radialGradient id="rays" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="${reach}">
      <stop offset="0" stop-color="#fff" stop-opacity=".4"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>
    </radialGradient>
    <linearGradient id="button" x2="0" y2="1">
      <stop offset="0" stop-color="#FFF36B"/><stop offset="1" stop-color="#FFBE0F"/>
    </linearGradient>
  </defs>
  <rect width="${width}" height="${height}" rx="36" fill="url(#ground)"/>
  <g transform="translate(${x} ${y})" fill="url(#rays)">${Array.from({ length: RAY_COUNT }, ray).join('')}</g>
  <g fill="#FFF7C2">${SPARKLES.map(sparkle).join('')}</g>
  ${emblemAt(emblem, x, y, size)}${words}
  <rect x="1.5" y="1.5" width="${width - 3}" height="${height - 3}" rx="35" fill="none" stroke="#fff"
    stroke-opacity=".22" stroke-width="3"/>
</svg>`;
}

function words(text, x, y, size, { fill = '#fff', weight = 'bold', anchor = 'start' } = {}) {
  const font = /\p{Script=Devanagari}/u.test(text) ? 'Noto Sans Devanagari' : 'Noto Sans';
  return `<text x="${x}" y="${y}" font-family="${font}" font-size="${size}" font-weight="${weight}" fill="${fill}"
    text-anchor="${anchor}">${text}</text>`;
}

function button(text, x, y, width, height) {
  const pill = (top, fill) =>
    `<rect x="${x}" y="${top}" width="${width}" height="${height}" rx="${height / 2}" fill="${fill}"/>`;
  const label = words(text, x + width / 2, y + height * 0.66, height / 2, { fill: '#3A2200', anchor: 'middle' });
  return pill(y + 6, '#A86A00') + pill(y, 'url(#button)') + label;
}

export function drawHeader(promotion, [headline, line, action]) {
  const text =
    words(headline, 96, 104, 60) + words(line, 96, 160, 32, { weight: 'normal' }) + button(action, 96, 194, 250, 68);
  return card(promotion, 980, 320, { x: 760, y: 160, size: 290 }, text);
}

export function drawPopup(promotion, [headline, line, action]) {
  const text =
    words(headline, 420, 740, 84, { anchor: 'middle' }) +
    words(line, 420, 820, 40, { weight: 'normal', anchor: 'middle' }) +
    button(action, 200, 890, 440, 112);
  return card(promotion, 840, 1080, { x: 420, y: 340, size: 540 }, text);
}

// The client writes a game's name on its tile: on the left of a wide one, at the foot of a tall one.
export const drawWideTile = (game) => card(game, 980, 400, { x: 740, y: 200, size: 370 });
export const drawTallTile = (game) => card(game, 475, 550, { x: 237, y: 230, size: 370 });
export const drawLogo = (game) => readEmblem(game.emblem);
