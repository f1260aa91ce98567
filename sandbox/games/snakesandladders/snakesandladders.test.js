import assert from 'node:assert/strict';
import { afterEach, beforeEach, describe, test } from 'node:test';
import { startSandbox } from '../../frame/sandbox.js';
import { Client } from '../common/test-client.js';
import { Position, afterRoll, journey, positionText } from './rules.js';

describe('the rules', () => {
  test('a move climbs, slides and needs the exact number for 100', () => {
    const cases = [
      [0, 5, '0,5'],
      [12, 8, '12,L20,38'],
      [40, 2, '40,42'],
      [90, 5, '90,S95,75'],
      [97, 3, '97,100'],
    ];
    for (const [from, steps, expected] of cases) assert.equal(positionText(from, journey(from, steps)), expected);
    assert.equal(journey(97, 4), undefined);
    assert.equal(journey(100, 1), undefined);
  });

  test('only a lone rival is sent back, and never from 100', () => {
    for (const [rivals, mover, dice, expected] of [
      [{ 'PW2-1': 5 }, 2, [3], 0],
      [{ 'PW2-1': 5, 'PW2-2': 5 }, 2, [3], 5],
      [{ 'PW2-1': 5, 'PW3-1': 5 }, 2, [3], 5],
      [{ 'PW2-1': 100 }, 96, [4], 100],
    ]) {
      const position = new Position(['PL1', 'PL2', 'PL3']);
      position.tiles.set('PW1-1', mover);
      for (const [pawn, tile] of Object.entries(rivals)) position.tiles.set(pawn, tile);
      position.move('PW1-1', dice);
      assert.equal(position.tiles.get('PW2-1'), expected, JSON.stringify(rivals));
    }
  });

  test('a six rolls again, the third forfeits, and the pawn moves the total', () => {
    assert.deepEqual([[4], [6], [6, 6], [6, 3], [6, 6, 6]].map(afterRoll), [
      'move',
      'rollAgain',
      'rollAgain',
      'move',
      'forfeit',
    ]);
    const position = new Position(['PL1', 'PL2']);
    assert.equal(position.move('PW1-2', [6, 3]).position, '0,L9,31');
    assert.equal(position.score('PL1'), 31);
  });
});

describe('over the wire', () => {
  let sandbox;
  let me;
  const run = (action, args) => sandbox.control.run(action, args);
  const advance = (seconds) => run('advance', { seconds });
  const money = ({ player: { balances } }) => (balances.main + balances.win) / 100;

  beforeEach(async () => {
    sandbox = await startSandbox({ manualClock: true });
    me = await Client.connect(sandbox, 'SnakesAndLadders');
  });
  afterEach(() => {
    sandbox.close();
    assert.deepEqual(sandbox.journal.faults, []);
  });

  async function playToTheEnd(client = me) {
    for (let table = run('snlTable'); table.status !== 'finished'; table = run('snlTable')) {
      const { tableId, turn, mySeat, action, moves } = table;
      if (turn !== mySeat || !action) advance(0.5);
      else if (action === 'rollDice') await client.send('rollDice', { tableId });
      else await client.send('movePawn', { tableId, pawnId: moves[0] });
    }
  }

  for (const [tableTypeId, players, fee, prize] of [
    ['snl-2-5', 2, 5, 9],
    ['snl-4-10', 4, 10, 36],
  ]) {
    test(`a timed match at ${tableTypeId} ends by the clock, ranked, paid and recorded`, async () => {
      run('snlSetup', { gameSeconds: 60 });
      await me.send('joinTable', { tableTypeId });
      assert.equal(me.last('joinTableRes').myPlayerId, 'PL1');
      advance(10);
      assert.equal(me.last('startGameRes').myPlayerId, 'PL1');
      await playToTheEnd();
      const { players: ranked } = me.last('gameEnd');
      assert.equal(ranked.length, players);
      const scores = ranked.map(({ totalScore }) => Number(totalScore));
      assert.deepEqual(
        scores,
        [...scores].sort((a, b) => b - a),
      );
      const won = ranked.find(({ playerId }) => playerId === 'PL1').isWinner;
      const winners = ranked.filter(({ isWinner }) => isWinner).length;
      assert.equal(money(me), 750 - fee + (won ? Math.floor((prize * 100) / winners) / 100 : 0));
      const [row] = (await me.rest('GET', '/history/snakesandladders?skip=0&limit=5')).history;
      assert.deepEqual([row.outcome, row.roomSize], [won ? 'won' : 'lost', players]);
    });
  }

  test('a roll, a move and a kill come in order and at the pace of the animations', async () => {
    run('snlSetup', { botsAfter: 1, startSeconds: 1 });
    await me.send('joinTable', { tableTypeId: 'snl-2-5' });
    advance(3);
    const { tableId } = run('snlTable');
    run('snlPawns', { pawns: { 'PW2-1': 7 } });
    run('snlDice', { mine: [3] });
    await me.send('rollDice', { tableId });
    assert.equal(me.last('rollDiceRes').dice, 3);
    advance(0.7);
    assert.equal(me.last('next').action, 'rollDice');
    advance(0.1);
    assert.deepEqual(me.last('next').canMovePawns, ['PW1-1', 'PW1-2', 'PW1-3']);
    await me.send('movePawn', { tableId, pawnId: 'PW1-2' });
    assert.equal(me.last('movePawnRes').position, '0,3');
    run('snlPawns', { pawns: { 'PW1-1': 4 } });
    advance(0.5);
    assert.equal(me.last('next').playerId, 'PL2');
  });

  test('a kill is a turn of its own with the new scores', async () => {
    run('snlSetup', { botsAfter: 1, startSeconds: 1 });
    await me.send('joinTable', { tableTypeId: 'snl-2-5' });
    advance(3);
    const { tableId } = run('snlTable');
    run('snlPawns', { pawns: { 'PW2-1': 12 } });
    run('snlDice', { mine: [2] });
    await me.send('rollDice', { tableId });
    advance(1);
    run('snlPawns', { pawns: { 'PW1-1': 10 } });
    await me.send('movePawn', { tableId, pawnId: 'PW1-1' });
    advance(0.3);
    const { action, killPawnId, scores, playerId } = me.last('next');
    assert.deepEqual(
      { action, killPawnId, scores, playerId },
      { action: 'pawnKill', killPawnId: 'PW2-1', scores: ['12', '0'], playerId: 'PL1' },
    );
    advance(0.75);
    assert.deepEqual([me.last('next').action, me.last('next').playerId], ['rollDice', 'PL2']);
  });

  test('lives run out by skipping, the player hears that they left, and the one left wins at once', async () => {
    run('snlSetup', { botsAfter: 1, startSeconds: 1 });
    await me.send('joinTable', { tableTypeId: 'snl-2-5' });
    advance(3);
    const { tableId } = run('snlTable');
    for (let lives = 2; lives >= 0; lives--) {
      while (run('snlTable').turn !== 'PL1') advance(0.5);
      await me.send('skipTurn', { tableId });
      assert.deepEqual(me.last('turnSkipped'), { playerId: 'PL1', lives });
    }
    assert.equal(me.last('playerLeft').playerId, 'PL1');
    const { status, winners } = run('snlTable');
    assert.deepEqual([status, winners], ['finished', ['PL2']]);
    assert.equal(money(me), 745);
  });

  test('a reconnection replays the waiting table, the start and a running board', async () => {
    run('snlSetup', { botsAfter: 20, startSeconds: 5 });
    await me.send('joinTable', { tableTypeId: 'snl-4-10' });
    const again = async () => (await Client.connect(sandbox, 'SnakesAndLadders')).last('reconnectGame');
    assert.deepEqual([(await again()).status, (await again()).joinTableRes.myPlayerId], ['waiting', 'PL1']);
    advance(22);
    const started = await again();
    assert.equal(started.status, 'started');
    assert.equal(started.joinTableRes.players.length, 4);
    advance(5);
    run('snlPawns', { pawns: { 'PW1-3': 44, 'PW1-1': 2 } });
    const { status, setOngoingBoard, nextTurnRes, startGameRes } = await again();
    assert.deepEqual(
      [status, nextTurnRes.action, startGameRes.tableId],
      ['ongoing', 'rollDice', run('snlTable').tableId],
    );
    const mine = setOngoingBoard.setBoard.find(({ playerId }) => playerId === 'PL1');
    assert.deepEqual(mine.pawnPos, [
      { pawnId: 'PW1-1', pos: 2 },
      { pawnId: 'PW1-2', pos: 0 },
      { pawnId: 'PW1-3', pos: 44 },
    ]);
    assert.equal(mine.score, '46');
  });

  test('a match that ended while away is reported once', async () => {
    run('snlSetup', { botsAfter: 1, startSeconds: 1 });
    await me.send('joinTable', { tableTypeId: 'snl-2-5' });
    advance(3);
    run('drop');
    run('snlFinish');
    assert.equal((await Client.connect(sandbox, 'SnakesAndLadders')).last('reconnectGame').status, 'gameEnd');
    assert.equal((await Client.connect(sandbox, 'SnakesAndLadders')).last('reconnectGame').isReconnected, false);
  });

  test('waiting players are renumbered when one leaves, and a lone one times out with the fee back', async () => {
    run('snlSetup', { botsAfter: 99 });
    const other = await Client.connect(sandbox, 'SnakesAndLadders', '9111111111');
    await me.send('joinTable', { tableTypeId: 'snl-4-10' });
    await other.send('joinTable', { tableTypeId: 'snl-4-10' });
    assert.equal(me.last('playerJoined').playerId, 'PL2');
    await me.send('leaveWaitingTable', { tableTypeId: 'snl-4-10' });
    const heard = (client) => {
      const { leftPlayerId, oldMyPlayerId, newMyPlayerId } = client.last('leaveWaitingTableRes');
      return [leftPlayerId, oldMyPlayerId, newMyPlayerId];
    };
    const toMe = sandbox.journal.sent.filter(({ name }) => name === 'leaveWaitingTableRes').map(({ body }) => body);
    assert.deepEqual(
      toMe.map(({ oldMyPlayerId, newMyPlayerId }) => [oldMyPlayerId, newMyPlayerId]),
      [
        ['PL1', ''],
        ['PL2', 'PL1'],
      ],
    );
    assert.deepEqual(heard(other), ['PL1', 'PL2', 'PL1']);
    assert.equal(money(me), 750);
    advance(30);
    assert.ok(other.last('matchingTimeout'));
    assert.equal(money(other), 750);
  });

  test('chat reaches the whole table, the sender too', async () => {
    run('snlSetup', { botsAfter: 1, startSeconds: 1 });
    await me.send('joinTable', { tableTypeId: 'snl-2-5' });
    advance(3);
    await me.send('sendMessage', { sender: 'PL1', message: '2' });
    await me.send('sendEmoji', { sender: 'PL1', emojiIndex: 7 });
    assert.deepEqual(me.last('deliverMessage'), { tableId: run('snlTable').tableId, sender: 'PL1', message: '2' });
    assert.deepEqual(me.last('deliverEmoji'), { sender: 'PL1', emojiIndex: 7 });
  });

  test('the lobby hears the counts of each table type', async () => {
    await me.send('getUserCount');
    const [first] = me.last('allUserCount').tableTypes;
    assert.deepEqual(first, { tableTypeId: 'snl-2-0', userCount: 30 });
  });
});
