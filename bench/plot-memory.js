// Draws docs/memory.svg from build/bench-samples.json (or the file named), after
// `node bench/run.js --rounds 1 --only 'Matches/*.Memory'`: for each game, the heap in use and the resident memory after
// each of its matches.

import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const root = path.dirname(path.dirname(fileURLToPath(import.meta.url)));
const samples = JSON.parse(fs.readFileSync(process.argv[2] ?? path.join(root, 'build/bench-samples.json'), 'utf8'));
const games = Object.keys(samples)
  .filter((name) => name.startsWith('heap_mb/'))
  .map((name) => name.slice('heap_mb/'.length))
  .sort();
if (games.length === 0) throw new Error('No heap_mb samples: run the Memory scenarios first');

const WIDTH = 360;
const HEIGHT = 200;
const MARGIN = { left: 48, right: 12, top: 28, bottom: 30 };
const COLUMNS = 2;
const COLOURS = { heap_mb: '#1f77b4', rss_mb: '#d62728' };

/** One game's chart: both series on one scale, from the lowest value, so that a slope shows. */
function chart(game, x, y) {
  const series = Object.keys(COLOURS).map((key) => [key, samples[`${key}/${game}`] ?? []]);
  const values = series.flatMap(([, list]) => list);
  const low = Math.floor(Math.min(...values));
  const high = Math.ceil(Math.max(...values, low + 1));
  const matches = Math.max(...series.map(([, list]) => list.length));
  const plotWidth = WIDTH - MARGIN.left - MARGIN.right;
  const plotHeight = HEIGHT - MARGIN.top - MARGIN.bottom;
  const px = (index) => x + MARGIN.left + (plotWidth * index) / Math.max(matches - 1, 1);
  const py = (value) => y + MARGIN.top + plotHeight * (1 - (value - low) / (high - low));
  const parts = [
    `<text x="${x + MARGIN.left}" y="${y + 18}" font-weight="bold">${game}</text>`,
    `<rect x="${x + MARGIN.left}" y="${y + MARGIN.top}" width="${plotWidth}" height="${plotHeight}" fill="none" stroke="#999"/>`,
    `<text x="${x + MARGIN.left - 4}" y="${py(high) + 4}" text-anchor="end">${high}</text>`,
    `<text x="${x + MARGIN.left - 4}" y="${py(low) + 4}" text-anchor="end">${low}</text>`,
    `<text x="${px(0)}" y="${y + HEIGHT - 12}">1</text>`,
    `<text x="${px(matches - 1)}" y="${y + HEIGHT - 12}" text-anchor="end">${matches}</text>`,
  ];
  for (const [key, list] of series) {
    const points = list.map((value, index) => `${px(index).toFixed(1)},${py(value).toFixed(1)}`).join(' ');
    parts.push(`<polyline points="${points}" fill="none" stroke="${COLOURS[key]}" stroke-width="1.5"/>`);
  }
  return parts.join('\n');
}

const rows = Math.ceil(games.length / COLUMNS);
const legend = `<text x="12" y="20"><tspan fill="${COLOURS.heap_mb}">heap in use (mallinfo2), MB</tspan>  <tspan fill="${COLOURS.rss_mb}">resident, MB</tspan>  after each match</text>`;
const charts = games.map((game, index) =>
  chart(game, (index % COLUMNS) * WIDTH, 30 + Math.floor(index / COLUMNS) * HEIGHT),
);
const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="${COLUMNS * WIDTH}" height="${30 + rows * HEIGHT}" font-family="sans-serif" font-size="12">
<rect width="100%" height="100%" fill="white"/>
${legend}
${charts.join('\n')}
</svg>
`;
fs.mkdirSync(path.join(root, 'docs'), { recursive: true });
fs.writeFileSync(path.join(root, 'docs/memory.svg'), svg);

for (const game of games) {
  const heap = samples[`heap_mb/${game}`];
  const rss = samples[`rss_mb/${game}`];
  const at = (list, match) => list[Math.min(match, list.length) - 1]?.toFixed(2);
  console.log(
    `${game}: heap ${[5, 25, 50].map((m) => `${m}:${at(heap, m)}`).join(' ')}  rss ${[5, 25, 50].map((m) => `${m}:${at(rss, m)}`).join(' ')}`,
  );
}
