import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import { startSandbox } from './frame/sandbox.js';

const USAGE = `Usage: node sandbox/server.js [options]
  --port N        port on 127.0.0.1; 0 takes a free one (default 7350)
  --seed N        seed of dice, cards and bots (default: a new one each run)
  --bundles DIR   the built content bundles (default build/bundles)
  --manual-clock  time moves only when the control route says so
  --attached      end when standard input closes, so as never to outlive the parent`;

function wholeNumber(name, text) {
  if (!/^\d+$/.test(text)) throw new Error(`--${name} takes a whole number, not '${text}'`);
  return Number(text);
}

async function main() {
  const { values } = parseArgs({
    options: {
      port: { type: 'string', default: '7350' },
      seed: { type: 'string', default: String(Date.now() % 1e6) },
      bundles: { type: 'string', default: fileURLToPath(new URL('../build/bundles', import.meta.url)) },
      'manual-clock': { type: 'boolean', default: false },
      attached: { type: 'boolean', default: false },
      help: { type: 'boolean', default: false },
    },
  });
  if (values.help) return console.log(USAGE);
  if (values.attached) process.stdin.on('end', () => process.exit()).resume();

  const sandbox = await startSandbox({
    port: wholeNumber('port', values.port),
    seed: wholeNumber('seed', values.seed),
    bundles: values.bundles,
    manualClock: values['manual-clock'],
  });
  console.log([`Sandbox listening on ${sandbox.origin} (seed ${values.seed})`, ...sandbox.hints].join('\n'));
}

main().catch((error) => {
  // Node's own errors (a port in use, an unknown option) say enough in one line.
  console.error(`sandbox: ${error.code ? error.message : error.stack}`);
  process.exit(1);
});
