// Runs each scenario in a process of its own, prints the figures beside their goals, and writes build/bench.json.

import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.dirname(here);
const { values: options } = parseArgs({
  options: { rounds: { type: 'string', default: '3' }, only: { type: 'string', default: '*' } },
});
const PATIENCE_MS = 900_000;
/** Twenty-five matches take long, and the list of panels is the same each time. */
const RUN_ONCE = /Growth|Coverage/;

const samples = new Map();
const failed = new Set();

function run(program, ...args) {
  const env = {
    ...process.env,
    QT_QPA_PLATFORM: `offscreen:configfile=${path.join(here, 'screen.json')}`,
    QT_QUICK_BACKEND: 'software',
    QSG_RENDER_LOOP: 'basic',
  };
  const file = path.join(root, 'build-release/bin', program);
  return spawnSync(file, args, { env, encoding: 'utf8', timeout: PATIENCE_MS, maxBuffer: Infinity });
}

function collect(program, ...args) {
  const { status, stdout, stderr } = run(program, ...args);
  if (status !== 0) {
    failed.add([program, ...args].join(' '));
    console.error(stdout?.replace(/^sample .*\n/gm, ''), stderr);
    return;
  }
  for (const [, name, value] of stdout.matchAll(/^sample (\S+) (\S+)$/gm)) {
    if (!samples.has(name)) samples.set(name, []);
    samples.get(name).push(Number(value));
  }
}

function scenarios() {
  const listing = run('bench_scenarios', '--gtest_list_tests', `--gtest_filter=${options.only}`).stdout;
  let suite;
  return [...listing.matchAll(/^( *)(\S+)/gm)].flatMap(([, indent, name]) => {
    if (!indent) suite = name;
    return indent ? [suite + name] : [];
  });
}

const quantile = (name, share) => {
  const sorted = [...(samples.get(name) ?? [NaN])].sort((a, b) => a - b);
  return sorted[Math.ceil(share * sorted.length) - 1];
};
const median = (name) => quantile(name, 0.5);
const round = (value) => Number(value.toFixed(2));
const members = (series) =>
  [...samples.keys()].filter((name) => name.startsWith(`${series}/`)).map((name) => name.slice(series.length + 1));

/** The worst of a series' panels or games, and the three worst by name. */
function worst(series, measure = median) {
  const ranked = members(series)
    .map((member) => [member, measure(`${series}/${member}`)])
    .sort((a, b) => b[1] - a[1]);
  const named = ranked.slice(0, 3).map(([member, value]) => `${member} ${round(value)}`);
  return [ranked[0]?.[1] ?? NaN, named.join(', ')];
}

const ratio = (value, base, unit) => [value / base, `${round(value)} over ${round(base)} ${unit}`];

const FIGURES = [
  ['first_frame_ratio', 2.5, () => ratio(median('first_frame_ms'), median('bare_first_frame_ms'), 'ms')],
  ['home_overhead_ms', 400, () => [median('home_overhead_ms')]],
  ['panel_first_open_ms', 50, () => worst('panel_first_open_ms')],
  ['panel_open_ms', 16, () => worst('panel_open_ms')],
  ['frame_p99_ms', 2, () => worst('frame_ms', (name) => quantile(name, 0.99))],
  ['match_rss_ratio', 3.5, () => ratio(worst('match_rss_mb')[0], median('bare_rss_mb'), 'MB')],
  ['growth_mb', 2, () => worst('growth_mb')],
  ['list_scaling_ratio', 1.2, () => ratio(median('scroll_10000_ms'), median('scroll_100_ms'), 'ms')],
  ['event_ratio', 3, () => ratio(median('event_us'), median('bare_event_us'), 'µs')],
  ['idle_cpu_percent', 1, () => [median('idle_cpu_percent')]],
];

function write(name, object) {
  fs.mkdirSync(path.join(root, 'build'), { recursive: true });
  fs.writeFileSync(path.join(root, 'build', name), `${JSON.stringify(object, null, 2)}\n`);
}

const loadBefore = os.loadavg()[0];
const names = scenarios();
for (let turn = 1; turn <= Number(options.rounds); turn++) {
  console.error(`Round ${turn} of ${options.rounds}`);
  collect('bench_bare');
  for (const name of names) {
    if (turn === 1 || !RUN_ONCE.test(name)) collect('bench_scenarios', `--gtest_filter=${name}`);
  }
}

const results = {};
console.log(`${'figure'.padEnd(20)}${'measured'.padStart(10)}${'goal'.padStart(7)}`);
for (const [key, goal, measure] of FIGURES) {
  const [value, detail = ''] = measure();
  results[key] = round(value);
  if (Number.isNaN(value)) continue;
  const verdict = value <= goal ? 'met   ' : 'MISSED';
  console.log(`${key.padEnd(20)}${value.toFixed(2).padStart(10)}${String(goal).padStart(7)}  ${verdict}  ${detail}`);
}
console.log(`\nLoad on ${os.cpus().length} cores: ${round(loadBefore)} before, ${round(os.loadavg()[0])} after.`);
if (members('unmeasured').length > 0) console.log(`Panels not measured: ${members('unmeasured').sort().join(', ')}.`);

write('bench-details.json', Object.fromEntries([...samples.keys()].sort().map((name) => [name, round(median(name))])));
if (failed.size > 0) {
  console.error(`Failed, so the figures are incomplete:\n${[...failed].join('\n')}`);
  process.exitCode = 1;
} else if (options.only === '*') {
  write('bench.json', results);
}
