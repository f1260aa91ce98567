import assert from 'node:assert/strict';
import { afterEach, beforeEach, describe, test } from 'node:test';
import { startSandbox } from '../../frame/sandbox.js';
import { Client } from '../common/test-client.js';
import { Innings, winnersOf } from './rules.js';

const innings = (picks, { wickets = 2, target = 0 } = {}) => {
  const played = new Innings({ number: target ? 2 : 1, batting: 'PL1', bowling: 'PL2', wickets, target });
  for (const [bat, bowl] of picks) if (!played.isOver) played.ball(bat, bowl);
  return played;
};

describe('the rules', () => {
  test('equal picks are out, a missed pick scores nothing for the batsman, and picks run out', () => {
    const played = innings([
      [4, 2],
      [3, 3],
      [0, 5],
      [6, 0],
    ]);
    assert.deepEqual([played.balls, played.score, played.wickets], [['4', '-1', '0', '6'], 10, 1]);
    assert.deepEqual(played.limits.PL1, [2, 2, 1, 1, 2, 1]);
    assert.deepEqual(played.limits.PL2, [2, 1, 1, 2, 1, 2]);
    assert.equal(played.canPick('PL1', 3), true);
    played.ball(3, 1);
    assert.equal(played.canPick('PL1', 3), false);
  });

  test('an innings ends after six balls, at the last wicket or past the target', () => {
    const balls = Array.from({ length: 8 }, () => [1, 2]);
    assert.equal(innings(balls).balls.length, 6);
    assert.equal(
      innings([
        [1, 1],
        [2, 2],
        [3, 1],
      ]).balls.length,
      2,
    );
    assert.equal(innings(balls, { target: 3 }).balls.length, 3);
  });

  test('the chaser wins at the target, and equal scores tie', () => {
    const first = innings([[5, 1]]);
    const chase = (runs) => {
      const second = new Innings({ number: 2, batting: 'PL2', bowling: 'PL1', wickets: 1, target: 6 });
      second.score = runs;
      return winnersOf(first, second);
    };
    assert.deepEqual([chase(6), chase(5), chase(4)], [['PL2'], ['PL1', 'PL2'], ['PL1']]);
  });
});

describe('over the wire', () => {
  let sandbox;
  let me;
  const run = (action, args) => sandbox.control.run(action, args);
  const advance = (seconds) => run('advance', { seconds });
  const money = ({ player: { balances } }) => (balances.main + balances.win) / 100;
  const sentTo = (name) => sandbox.journal.sent.filter((message) => message.name === name).map(({ body }) => body);

  beforeEach(async () => {
    sandbox = await startSandbox({ manualClock: true });
    me = await Client.connect(sandbox, 'HandCricket');
  });
  afterEach(() => {
    sandbox.close();
    assert.deepEqual(sandbox.journal.faults, []);
  });

  async function sitDown(tableTypeId = 'hc-10', batsFirst = 'PL1') {
    run('hcSetup', { batsFirst, botsAfter: 1, tossSeconds: 1, startSeconds: 1, breakSeconds: 2 });
    await me.send('joinTable', { tableTypeId });
    advance(3);
    return run('hcTable').tableId;
  }

  test('a toss, two innings of six balls, and the result, paid and recorded', async () => {
    run('hcPicks', { bots: [1, 1, 2, 2, 3, 3, 6, 6, 5, 5, 4, 4] });
    const tableId = await sitDown();
    const [first] = sentTo('inningStarted');
    assert.deepEqual(
      first.players.map(({ playerId, role }) => [playerId, role]),
      [
        ['PL1', 'batsman'],
        ['PL2', 'bowler'],
      ],
    );
    while (run('hcTable').status !== 'finished') {
      const { turnNo, playerRole, batsmanRunsLimit } = me.last('turnStart');
      assert.equal(batsmanRunsLimit.length, 6);
      await me.send(playerRole === 'batsman' ? 'bat' : 'bowl', { tableId, runs: ((turnNo + 2) % 6) + 1, turnNo });
      advance(3);
    }
    const [, second] = sentTo('inningStarted');
    assert.equal(second.innings, 2);
    assert.equal(second.targetScore, String(Number(second.players[0].score) + 1));
    const balls = sentTo('turnEnd');
    assert.deepEqual(
      balls[0].players.map(({ playerId, runs }) => [playerId, runs]),
      [
        ['PL1', 4],
        ['PL2', 1],
      ],
    );
    const { players } = me.last('gameEnd');
    const mine = players.find(({ playerId }) => playerId === 'PL1');
    const share = { true: players.filter(({ isWinner }) => isWinner).length === 2 ? 9 : 18, false: 0 }[mine.isWinner];
    assert.equal(money(me), 750 - 10 + share);
    const [row] = (await me.rest('GET', '/history/handcricket?skip=0&limit=5')).history;
    assert.equal(row.outcome, mine.isWinner ? 'won' : 'lost');
  });

  test('a pick in the wrong part or beyond its limit is a fault, and a late one is refused', async () => {
    const tableId = await sitDown();
    await me.send('bat', { tableId, runs: 3, turnNo: 2 });
    assert.equal(me.last('exception').cause, 'bat');
    await me.send('bowl', { tableId, runs: 3, turnNo: 1 });
    assert.match(run('faults').join(), /must bat/);
    for (const turnNo of [1, 2]) {
      await me.send('bat', { tableId, runs: 3, turnNo });
      advance(3);
    }
    await me.send('bat', { tableId, runs: 3, turnNo: 3 });
    assert.match(run('faults').join(), /may not pick 3/);
  });

  test('a reconnection carries the innings, the board, the ball, and the last ball once there is one', async () => {
    const tableId = await sitDown();
    const again = async () => (await Client.connect(sandbox, 'HandCricket')).last('reconnectGame');
    const before = await again();
    assert.deepEqual([before.status, 'turnStartRes' in before, 'turnEndRes' in before], ['ongoing', true, false]);
    await me.send('bat', { tableId, runs: 2, turnNo: 1 });
    advance(3);
    const { setOngoingGame, turnStartRes, turnEndRes, inningStartRes } = await again();
    assert.deepEqual([inningStartRes.innings, turnStartRes.turnNo, turnEndRes.turnNo], [1, 2, 1]);
    const [pl1] = setOngoingGame.setGame;
    assert.deepEqual(pl1.remainingRunsLimit, ['2', '1', '2', '2', '2', '2']);
    assert.equal(pl1.oversScore.length, 1);
  });

  test('the opponent leaving ends the game, and three missed balls remove a player', async () => {
    await sitDown();
    run('hcLeave');
    assert.equal(me.last('playerLeft').playerId, 'PL2');
    assert.deepEqual([me.last('gameEnd').players[0].playerId, money(me)], ['PL1', 758]);

    await sitDown('hc-5');
    advance(30);
    assert.equal(me.last('playerLeft').playerId, 'PL1');
    assert.equal(money(me), 753);
  });

  test('a waiting table can be left, and one that nobody comes to runs out, with the fee back', async () => {
    await me.send('joinTable', { tableTypeId: 'hc-10' });
    await me.send('leaveWaitingTable', { tableTypeId: 'hc-10' });
    const { status, leftPlayerId, oldMyPlayerId } = me.last('leaveWaitingTableRes');
    assert.deepEqual([status, leftPlayerId, oldMyPlayerId, money(me)], [true, 'PL1', 'PL1', 750]);
    await me.send('joinTable', { tableTypeId: 'hc-100' });
    advance(30);
    assert.ok(me.last('matchingTimeout'));
    assert.equal(money(me), 750);
  });
});
