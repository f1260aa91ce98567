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
const MARGIN = { left: 40, right: 40, top: 28, bottom: 30 };
const COLUMNS = 2;
const COLOURS = { heap_mb: '#1f77b4', rss_mb: '#d62728' };

/** One game's chart: each series on its own scale, the heap's on the left and the resident's on the right, from its
 * lowest value to its highest, so that a slope shows; a level line is a flat series. */
function chart(game, x, y) {
  const series = Object.keys(COLOURS).map((key) => [key, samples[`${key}/${game}`] ?? []]);
  const matches = Math.max(...series.map(([, list]) => list.length));
  const plotWidth = WIDTH - MARGIN.left - MARGIN.right;
  const plotHeight = HEIGHT - MARGIN.top - MARGIN.bottom;
  const px = (index) => x + MARGIN.left + (plotWidth * index) / Math.max(matches - 1, 1);
  const parts = [
    `<text x="${x + MARGIN.left}" y="${y + 18}" font-weight="bold">${game}</text>`,
    `<rect x="${x + MARGIN.left}" y="${y + MARGIN.top}" width="${plotWidth}" height="${plotHeight}" fill="none" stroke="#999"/>`,
    `<text x="${px(0)}" y="${y + HEIGHT - 12}">1</text>`,
    `<text x="${px(matches - 1)}" y="${y + HEIGHT - 12}" text-anchor="end">${matches}</text>`,
  ];
  series.forEach(([key, list], side) => {
    const low = Math.floor(Math.min(...list));
    const high = Math.max(Math.ceil(Math.max(...list)), low + 1);
    const py = (value) => y + MARGIN.top + plotHeight * (1 - (value - low) / (high - low));
    const labelX = side === 0 ? x + MARGIN.left - 4 : x + MARGIN.left + plotWidth + 4;
    const anchor = side === 0 ? 'end' : 'start';
    for (const value of [low, high])
      parts.push(
        `<text x="${labelX}" y="${py(value) + 4}" text-anchor="${anchor}" fill="${COLOURS[key]}">${value}</text>`,
      );
    const points = list.map((value, index) => `${px(index).toFixed(1)},${py(value).toFixed(1)}`).join(' ');
    parts.push(`<polyline points="${points}" fill="none" stroke="${COLOURS[key]}" stroke-width="1.5"/>`);
  });
  return parts.join('\n');
}

const rows = Math.ceil(games.length / COLUMNS);
const legend = [
  `<text x="12" y="20" fill="${COLOURS.heap_mb}">heap in use (mallinfo2), MB: left scale</text>`,
  `<text x="280" y="20" fill="${COLOURS.rss_mb}">resident, MB: right scale</text>`,
  `<text x="460" y="20">after each match</text>`,
].join('\n');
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
