// Draws docs/memory.svg from build/bench-samples.json (or the file named), after
// `node bench/run.js --rounds 1 --only 'Matches/*.Memory'`: for each game, how its heap and its resident memory change
// over its matches; and prints each series at the 5th, 25th and 50th match as a table.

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
const MARGIN = { left: 40, right: 12, top: 28, bottom: 30 };
const COLUMNS = 2;
const SERIES = [
  { key: 'heap_mb', colour: '#1f77b4', label: 'heap in use' },
  { key: 'mapped_mb', colour: '#17becf', label: 'of it, chunks mapped apart' },
  { key: 'rss_anon_mb', colour: '#d62728', label: 'resident, anonymous' },
  { key: 'rss_file_mb', colour: '#2ca02c', label: 'resident, file-backed' },
  { key: 'rss_mb', colour: '#7f7f7f', label: 'resident, all (dashed)', dash: '5 3' },
];
const MARKS = [5, 25, 50];

const seriesOf = (game) =>
  SERIES.map((series) => ({ ...series, list: samples[`${series.key}/${game}`] ?? [] })).filter(
    ({ list }) => list.length > 0,
  );

/** One game's chart: every series as its change since the first match, on one scale, so that what grows shows. */
function chart(game, x, y) {
  const series = seriesOf(game).map((entry) => ({
    ...entry,
    change: entry.list.map((value) => value - entry.list[0]),
  }));
  const matches = Math.max(...series.map(({ list }) => list.length));
  const changes = series.flatMap(({ change }) => change);
  const low = Math.min(0, Math.floor(Math.min(...changes)));
  const high = Math.max(low + 1, Math.ceil(Math.max(...changes)));
  const plotWidth = WIDTH - MARGIN.left - MARGIN.right;
  const plotHeight = HEIGHT - MARGIN.top - MARGIN.bottom;
  const px = (index) => x + MARGIN.left + (plotWidth * index) / Math.max(matches - 1, 1);
  const py = (value) => y + MARGIN.top + plotHeight * (1 - (value - low) / (high - low));
  const parts = [
    `<text x="${x + MARGIN.left}" y="${y + 18}" font-weight="bold">${game}</text>`,
    `<rect x="${x + MARGIN.left}" y="${y + MARGIN.top}" width="${plotWidth}" height="${plotHeight}" fill="none" stroke="#999"/>`,
    `<text x="${px(0)}" y="${y + HEIGHT - 12}">1</text>`,
    `<text x="${px(matches - 1)}" y="${y + HEIGHT - 12}" text-anchor="end">${matches}</text>`,
  ];
  for (let value = low; value <= high; value += Math.max(1, Math.round((high - low) / 4))) {
    parts.push(`<line x1="${px(0)}" x2="${px(matches - 1)}" y1="${py(value)}" y2="${py(value)}" stroke="#eee"/>`);
    parts.push(
      `<text x="${x + MARGIN.left - 4}" y="${py(value) + 4}" text-anchor="end">${value > 0 ? '+' : ''}${value}</text>`,
    );
  }
  for (const { colour, dash, change } of series) {
    const points = change.map((value, index) => `${px(index).toFixed(1)},${py(value).toFixed(1)}`).join(' ');
    const dashes = dash ? ` stroke-dasharray="${dash}"` : '';
    parts.push(`<polyline points="${points}" fill="none" stroke="${colour}" stroke-width="1.5"${dashes}/>`);
  }
  return parts.join('\n');
}

const rows = Math.ceil(games.length / COLUMNS);
const LEGEND = 46;
const legend = [
  `<text x="12" y="18">MB more than after the first match, after each match:</text>`,
  ...SERIES.map(
    ({ colour, label }, index) =>
      `<text x="${12 + (index % 3) * 240}" y="${18 + 16 * (1 + Math.floor(index / 3))}" fill="${colour}">${label}</text>`,
  ),
].join('\n');
const charts = games.map((game, index) =>
  chart(game, (index % COLUMNS) * WIDTH, LEGEND + Math.floor(index / COLUMNS) * HEIGHT),
);
const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="${COLUMNS * WIDTH}" height="${LEGEND + rows * HEIGHT}" font-family="sans-serif" font-size="12">
<rect width="100%" height="100%" fill="white"/>
${legend}
${charts.join('\n')}
</svg>
`;
fs.mkdirSync(path.join(root, 'docs'), { recursive: true });
fs.writeFileSync(path.join(root, 'docs/memory.svg'), svg);

const at = (list, match) => list[Math.min(match, list.length) - 1];
console.log(
  `| game (matches) | ${SERIES.map(({ label }) => `${label.replace(/ \(.*\)/, '')}, at ${MARKS.join(' / ')}`).join(' | ')} |`,
);
console.log(`| --- |${' ---: |'.repeat(SERIES.length)}`);
for (const game of games) {
  const cells = SERIES.map(({ key }) => {
    const list = samples[`${key}/${game}`] ?? [];
    return list.length > 0 ? MARKS.map((match) => at(list, match).toFixed(2)).join(' / ') : '';
  });
  console.log(`| ${game} (${samples[`heap_mb/${game}`].length}) | ${cells.join(' | ')} |`);
}
