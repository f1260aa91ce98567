// Runs each scenario in a process of its own, prints the figures beside their goals, and writes build/bench.json.

import { spawn, spawnSync } from 'node:child_process';
import { once } from 'node:events';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.dirname(here);
const { values: options } = parseArgs({
  options: {
    rounds: { type: 'string', default: '3' },
    only: { type: 'string', default: '*' },
    display: { type: 'string' },
    lock: { type: 'string' },
    from: { type: 'string' },
  },
});
const PATIENCE_MS = 900_000;
/** Twenty-five matches take long, and the list of panels is the same each time. */
const RUN_ONCE = /Growth|Coverage/;

const samples = new Map();
const failed = new Set();

/** Scenarios that measure as a player's machine runs: a real window, the OpenGL scene graph, its render thread. */
const IN_WINDOW = /^Window/;
let display;

/** An X server of our own for the window's scenarios; `--display N` names its number, or it takes a free one. */
async function startDisplay() {
  const args = ['-screen', '0', '1920x1200x24', '-nolisten', 'tcp', '+extension', 'GLX'];
  const server = options.display
    ? spawn('Xvfb', [`:${options.display}`, ...args], { stdio: 'ignore' })
    : spawn('Xvfb', ['-displayfd', '3', ...args], { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
  process.on('exit', () => server.kill());
  const number = options.display
    ? options.display
    : await new Promise((resolve) => server.stdio[3].once('data', (data) => resolve(String(data).trim())));
  for (let tries = 0; !fs.existsSync(`/tmp/.X11-unix/X${number}`); tries++) {
    if (tries > 100 || server.exitCode !== null) throw new Error(`Xvfb did not start on :${number}`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  return `:${number}`;
}

/** In a real window when `inWindow`, else offscreen with software drawing. */
function run(program, args, { inWindow = false } = {}) {
  const { QT_QUICK_BACKEND, QSG_RENDER_LOOP, ...inherited } = process.env;
  const env = inWindow
    ? { ...inherited, DISPLAY: display, QT_QPA_PLATFORM: 'xcb', QSG_RHI_BACKEND: 'opengl' }
    : {
        ...inherited,
        QT_QPA_PLATFORM: `offscreen:configfile=${path.join(here, 'screen.json')}`,
        QT_QUICK_BACKEND: 'software',
        QSG_RENDER_LOOP: 'basic',
      };
  const file = path.join(root, 'build-release/bin', program);
  return spawnSync(file, args, { env, encoding: 'utf8', timeout: PATIENCE_MS, maxBuffer: Infinity });
}

/** How long a run holds the lock of --lock at a time, before it lets others' benches have their turn. */
const LOCK_HOLD_MS = 20 * 60_000;
let lockHolder;
let lockTaken = 0;

/** Takes the lock, or takes it again once held for LOCK_HOLD_MS; a process of its own holds it until its stdin ends. */
async function holdLock() {
  if (!options.lock || (lockHolder && Date.now() - lockTaken < LOCK_HOLD_MS)) return;
  if (lockHolder) {
    lockHolder.stdin.end();
    await once(lockHolder, 'exit');
  }
  lockHolder = spawn('flock', [options.lock, 'sh', '-c', 'echo held; cat >/dev/null'], {
    stdio: ['pipe', 'pipe', 'inherit'],
  });
  await once(lockHolder.stdout, 'data');
  lockTaken = Date.now();
}

/** The machine's load as each scenario began. */
const loads = [];

function collect(program, scenario) {
  loads.push(os.loadavg()[0]);
  const args = scenario ? [`--gtest_filter=${scenario}`] : [];
  const { status, stdout, stderr } = run(program, args, { inWindow: IN_WINDOW.test(scenario ?? '') });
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

/** Listed offscreen whatever the filter, as the window's display is not up yet. */
function scenarios() {
  const listing = run('bench_scenarios', ['--gtest_list_tests', `--gtest_filter=${options.only}`]).stdout;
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
/** Two decimals, or three figures below 1, as the references of the ratios are small. */
const round = (value) => Number(Math.abs(value) < 1 ? value.toPrecision(3) : value.toFixed(2));
const members = (series) =>
  [...samples.keys()].filter((name) => name.startsWith(`${series}/`)).map((name) => name.slice(series.length + 1));

/** Each figure of every panel or game, for bench-details.json. */
const perMember = {};

/** The worst of a series' panels or games, and the three worst by name. */
function worst(series, measure = median, key = series) {
  const ranked = members(series)
    .map((member) => [member, measure(`${series}/${member}`)])
    .sort((a, b) => b[1] - a[1]);
  for (const [member, value] of ranked) perMember[`${key}/${member}`] = round(value);
  const named = ranked.slice(0, 3).map(([member, value]) => `${member} ${round(value)}`);
  return [ranked[0]?.[1] ?? NaN, named.join(', ')];
}

const ratio = (value, base, unit) => [value / base, `${round(value)} over ${round(base)} ${unit}`];

/** The most resident memory of each game's match over bare's. */
function rssRatio() {
  const bare = median('bare_rss_mb');
  const [value, detail] = worst('match_rss_mb', (name) => median(name) / bare, 'match_rss_ratio');
  return [value, `${detail} over ${round(bare)} MB`];
}

/**
 * The references of the figures in milliseconds, measured in the same run: what bare takes for the same work. Their
 * values on the machine where the goals in milliseconds were set (see README.md) turn those goals into goals for the
 * ratios, which then hold on any machine.
 */
const REFERENCES = {
  bare_frame_ms: 0.0635,
  bare_panel_first_open_ms: 0.376,
  bare_panel_open_ms: 0.0872,
  bare_first_frame_ms: 70.7,
};

/** Each figure: its name, its goal, how it is measured, and the reference of its ratio for those in milliseconds. */
const FIGURES = [
  ['first_frame_ratio', 2.0, () => ratio(median('first_frame_ms'), median('bare_first_frame_ms'), 'ms')],
  ['home_overhead_ms', 200, () => [median('home_overhead_ms')], 'bare_first_frame_ms'],
  ['panel_first_open_ms', 50, () => worst('panel_first_open_ms'), 'bare_panel_first_open_ms'],
  ['panel_open_ms', 12, () => worst('panel_open_ms'), 'bare_panel_open_ms'],
  ['frame_p99_ms', 1.5, () => worst('frame_ms', (name) => quantile(name, 0.99), 'frame_p99_ms'), 'bare_frame_ms'],
  ['match_rss_ratio', 3.0, () => rssRatio()],
  ['growth_mb', 1.0, () => worst('growth_mb')],
  ['list_scaling_ratio', 1.1, () => ratio(median('scroll_10000_ms'), median('scroll_100_ms'), 'ms')],
  ['event_ratio', 1.5, () => ratio(median('event_us'), median('bare_event_us'), 'µs')],
  ['idle_cpu_percent', 0.5, () => [median('idle_cpu_percent')]],
  ['home_idle_cpu_percent', 3, () => [median('home_idle_cpu_percent')]],
  ['match_wait_cpu_percent', 60, () => [median('match_wait_cpu_percent')]],
  [
    'first_frame_window_ratio',
    2.0,
    () => ratio(median('window_first_frame_ms'), median('bare_window_first_frame_ms'), 'ms'),
  ],
];

/** The room that a figure must leave below its goal, as its median over the rounds. */
const ROOM = 0.9;
const verdict = (value, goal) => (value <= ROOM * goal ? 'met   ' : value <= goal ? 'tight ' : 'MISSED');

function write(name, object) {
  fs.mkdirSync(path.join(root, 'build'), { recursive: true });
  fs.writeFileSync(path.join(root, 'build', name), `${JSON.stringify(object, null, 2)}\n`);
}

const loadBefore = os.loadavg()[0];
/** The memory plotted over fifty matches of each game, taken only when --only names it (see memory.js). */
const names = options.from
  ? []
  : scenarios().filter((name) => !name.endsWith('.Memory') || options.only.includes('Memory'));
if (names.some((name) => IN_WINDOW.test(name))) display = await startDisplay();
// --from FILE reads the samples of an earlier run, as bench-samples.json keeps them, instead of measuring.
if (options.from)
  for (const [name, values] of Object.entries(JSON.parse(fs.readFileSync(options.from, 'utf8'))))
    samples.set(name, values);
const rounds = options.from ? 0 : Number(options.rounds);
for (let turn = 1; turn <= rounds; turn++) {
  console.error(`Round ${turn} of ${rounds}`);
  for (const name of [undefined, ...names]) {
    if (turn > 1 && RUN_ONCE.test(name ?? '')) continue;
    await holdLock();
    collect(name ? 'bench_scenarios' : 'bench_bare', name);
    // Kept as it goes, so that a run cut short still leaves what it measured (see --from).
    write('bench-samples.json', Object.fromEntries(samples));
  }
}
lockHolder?.stdin.end();

const results = {};
const line = (key, value, goal, detail) =>
  console.log(
    `${key.padEnd(26)}${value.toFixed(2).padStart(10)}${String(round(goal)).padStart(8)}  ${verdict(value, goal)}  ${detail}`,
  );
console.log(`${'figure'.padEnd(26)}${'measured'.padStart(10)}${'goal'.padStart(8)}`);
for (const [key, goal, measure, reference] of FIGURES) {
  const [value, detail = ''] = measure();
  results[key] = round(value);
  if (Number.isNaN(value)) continue;
  line(key, value, goal, detail);
  const base = median(reference);
  if (!reference || Number.isNaN(base)) continue;
  const ratioKey = key.replace(/_ms$/, '_ratio');
  results[ratioKey] = round(value / base);
  line(ratioKey, value / base, goal / REFERENCES[reference], `over ${reference} ${round(base)}`);
}
// Without layout and drawing, as this figure was measured before.
worst('frame_events_ms', (name) => quantile(name, 0.99), 'frame_events_p99_ms');
const byLoad = [...loads].sort((a, b) => a - b);
if (byLoad.length > 0)
  console.log(
    `\nLoad on ${os.cpus().length} cores: ${round(loadBefore)} before, ${round(os.loadavg()[0])} after; as the ` +
      `scenarios began ${round(byLoad[0])} to ${round(byLoad.at(-1))}, median ${round(byLoad[Math.ceil(byLoad.length / 2) - 1])}.`,
  );
if (members('unmeasured').length > 0) console.log(`Panels not measured: ${members('unmeasured').sort().join(', ')}.`);

const medians = Object.fromEntries([...samples.keys()].map((name) => [name, round(median(name))]));
const details = { ...medians, ...perMember };
if (!options.from) write('bench-samples.json', Object.fromEntries(samples));
write(
  'bench-details.json',
  Object.fromEntries(
    Object.keys(details)
      .sort()
      .map((name) => [name, details[name]]),
  ),
);
if (failed.size > 0) {
  console.error(`Failed, so the figures are incomplete:\n${[...failed].join('\n')}`);
  process.exitCode = 1;
} else if (options.only === '*' && !options.from) {
  write('bench.json', results);
}
process.exit();
