import assert from 'node:assert/strict';
import { afterEach, beforeEach, describe, test } from 'node:test';
import { startSandbox } from '../../frame/sandbox.js';
import { Client } from '../common/test-client.js';
import { LowestCrash, crashPoint, multiplierAt } from './curve.js';

describe('the curve', () => {
  test('the multiplier grows from 1 and is cut to hundredths', () => {
    assert.deepEqual([0, 1, 6.9, 23.03].map(multiplierAt), [1, 1.1, 1.99, 10]);
  });

  test('crashes lie between the lowest and the highest, and never within the first second and a half', () => {
    assert.deepEqual([0, 0.5, 0.999999].map(crashPoint), [LowestCrash, 2.31, 100]);
    assert.ok(multiplierAt(1.5) < LowestCrash);
  });
});

describe('over the wire', () => {
  let sandbox;
  let me;
  const run = (action, args) => sandbox.control.run(action, args);
  const advance = (seconds) => run('advance', { seconds });
  const money = (client) => client.player.balances;
  const events = (name) => sandbox.journal.sent.filter((message) => message.name === name);

  beforeEach(async () => {
    sandbox = await startSandbox({ manualClock: true });
    run('jinsorSetup', { windowSeconds: 4, pauseSeconds: 2, bots: 0, crashes: [2, 1.5] });
    run('player', { mobileNo: '9800000001', wallet: { main: 100, win: 50 } });
    me = await Client.connect(sandbox, 'Jinsor', '9800000001');
  });
  afterEach(() => {
    sandbox.close();
    assert.deepEqual(sandbox.journal.faults, []);
  });

  /** To the first "fly" of the round, and on until the multiplier is at least `multiplier`. */
  function flyTo(multiplier) {
    while (run('jinsorRound').phase !== 'flying' || run('jinsorRound').multiplier < multiplier) advance(0.1);
  }

  test('a bet is paid from main and then win, and a cash-out pays the smaller multiplier into win', async () => {
    const record = me.last('reconnectGame');
    assert.deepEqual(
      { ...record, timeout: typeof record.timeout },
      {
        roundNo: 4800,
        isReconnected: true,
        multiplierValue: 1,
        timeout: 'string',
        playerState: '',
        players: [],
      },
    );
    await me.send('bet', { userId: 'somebody else', username: 'x', amount: 120 });
    assert.deepEqual(money(me), { main: 0, win: 3000, bonus: 5000 });
    assert.equal(me.last('playerBet').userId, me.player.userId);
    assert.equal(me.last('playerBet').betAmount, 120);

    flyTo(1.5);
    await me.send('cashoutReq', { multiplier: '9.5' });
    const paid = me.last('cashoutRes');
    assert.equal(paid.multiplierValue, run('jinsorRound').multiplier);
    assert.equal(paid.amount, Math.round(120 * paid.multiplierValue * 100) / 100);
    assert.equal(money(me).win, 3000 + Math.round(paid.amount * 100));

    await me.send('cashoutReq', { multiplier: '1.6' });
    assert.match(me.last('exception').message, /already/);

    // What was paid counts as earned when the round is settled.
    while (run('jinsorRound').phase !== 'crashed') advance(0.1);
    assert.deepEqual(me.player.profile.stats.jinsor, { earnedMoney: paid.amount, winMatches: 1, lossMatches: 0 });
  });

  test("a crash ends the round, lists it and the player's bet, and the next round follows the pause", async () => {
    await me.send('bet', { userId: me.player.userId, username: null, amount: 10 });
    advance(4);
    while (run('jinsorRound').phase !== 'crashed') advance(0.1);
    assert.deepEqual(me.last('crash'), { value: 2 });
    assert.ok(events('fly').every(({ body }) => body.value < 2));

    const [row] = (await me.rest('GET', '/history/jinsor?skip=0&limit=5')).history;
    assert.deepEqual(
      { ...row, createdAt: undefined },
      {
        roundNo: 4800,
        betAmount: 10,
        cashoutAmount: 0,
        multiplierValue: 0,
        crashValue: 2,
        createdAt: undefined,
      },
    );
    const crashed = (await me.rest('GET', '/jinsor/history/round?skip=0&limit=26')).history;
    assert.equal(crashed.length, 26);
    assert.deepEqual([crashed[0].roundNo, crashed[0].crashValue], ['4800', '2.00']);
    assert.equal(crashed[0].players[0].userId, me.player.userId);

    advance(2);
    assert.equal(me.last('roundStarted').roundNo, 4801);
    const running = (await me.rest('GET', '/jinsor/history/round?skip=0&limit=26')).history[0];
    assert.deepEqual([running.roundNo, running.crashValue, running.serverSeed], ['4801', '', null]);
  });

  test('a bet in the pause waits for the next round; in the flight, or a second one, is refused', async () => {
    await me.send('bet', { userId: '', username: '', amount: 10 });
    await me.send('bet', { userId: '', username: '', amount: 10 });
    assert.match(me.last('exception').message, /have bet/);
    flyTo(1.1);
    const other = await Client.connect(sandbox, 'Jinsor', '9800000002');
    await other.send('bet', { userId: '', username: '', amount: 10 });
    assert.deepEqual([other.last('exception').cause, events('playerBet').length], ['bet', 1]);

    while (run('jinsorRound').phase !== 'crashed') advance(0.1);
    run('player', { mobileNo: '9800000001', wallet: { main: 20 } });
    await me.send('bet', { userId: '', username: '', amount: 15 });
    assert.equal(events('playerBet').length, 1);
    advance(2);
    const started = sandbox.journal.sent.findLastIndex(({ name }) => name === 'roundStarted');
    const bet = sandbox.journal.sent.findLastIndex(({ name }) => name === 'playerBet');
    assert.ok(bet > started);
    assert.equal(me.last('playerBet').betAmount, 15);
    assert.equal(money(me).main, 500);
  });

  test('a connection gets the round with every bet, or nothing between a crash and the next round', async () => {
    run('jinsorSetup', { botBets: [{ amount: 50, after: 1, cashoutAt: 1.2 }] });
    while (run('jinsorRound').roundNo === 4800) advance(0.1);
    await me.send('bet', { userId: '', username: '', amount: 10 });
    flyTo(1.3);
    await me.send('cashoutReq', { multiplier: '1.3' });

    const again = await Client.connect(sandbox, 'Jinsor', '9800000001');
    const record = again.last('reconnectGame');
    assert.deepEqual([record.timeout, record.playerState, record.multiplierValue], ['0', 'playing', 1.3]);
    assert.deepEqual(
      record.players.map(({ betAmount, cashoutAmount, multiplierValue }) => [
        betAmount,
        cashoutAmount,
        multiplierValue,
      ]),
      [
        [10, 13, 1.3],
        [50, 60, 1.2],
      ],
    );
    const watcher = await Client.connect(sandbox, 'Jinsor', '9800000003');
    assert.equal(watcher.last('reconnectGame').playerState, 'waiting');

    while (run('jinsorRound').phase !== 'crashed') advance(0.1);
    const late = await Client.connect(sandbox, 'Jinsor', '9800000003');
    assert.deepEqual(late.last('reconnectGame'), { isReconnected: false });
  });
});
