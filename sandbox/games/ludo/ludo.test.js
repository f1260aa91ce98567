import assert from 'node:assert/strict';
import { afterEach, beforeEach, describe, test } from 'node:test';
import { startSandbox } from '../../frame/sandbox.js';
import { cellAt, ownerOf, stepAt } from '../common/board.js';
import { afterRoll } from '../common/moves.js';
import { LudoPosition, MODES } from './rules.js';
import { Client } from '../common/test-client.js';

function positionOf(mode, pawns) {
  const position = new LudoPosition(MODES[mode], ['PL1', 'PL2']);
  for (const [pawn, cell] of Object.entries(pawns)) position.steps.set(pawn, stepAt(ownerOf(pawn), cell));
  return position;
}

describe('the rules', () => {
  test('a path runs from the base round the ring into the home column', () => {
    const cells = [0, 1, 26, 27, 51, 52, 56, 57].map((step) => cellAt('PL2', step));
    assert.deepEqual(cells, ['B200', '27', '52', '1', '25', 'H201', 'H205', 'Home']);
  });

  test('the base needs a six and home the exact number', () => {
    const position = positionOf('classic', { 'PW1-1': 'B100', 'PW1-2': 'H103', 'PW1-3': 'H104', 'PW1-4': 'Home' });
    assert.deepEqual(position.moves('PL1', [6, 6, 3]), [
      { pawn: 'PW1-1', dices: [6] },
      { pawn: 'PW1-2', dices: [3] },
    ]);
    assert.equal(position.score('PL1'), -1 + 53 + 54 + 112);
  });

  test('only a lone pawn on an open cell is killed', () => {
    for (const [mode, rivals, die, expected] of [
      ['classic', { 'PW2-1': '5' }, 1, 'B200'],
      ['quick', { 'PW2-1': '5' }, 1, '27'],
      ['classic', { 'PW2-1': '5', 'PW2-2': '5' }, 1, '5'],
      ['classic', { 'PW2-1': '9' }, 5, '9'],
      ['classic', { 'PW2-1': '5' }, 2, '5'],
    ]) {
      const position = positionOf(mode, { 'PW1-1': '4', ...rivals });
      position.move('PW1-1', die);
      assert.equal(position.cellOf('PW2-1'), expected, JSON.stringify({ mode, rivals, die }));
    }
  });

  test('a six rolls again until three dice are held', () => {
    const outcomes = [[4], [6], [6, 6], [6, 6, 2], [6, 6, 6], [3, 6, 6]].map(afterRoll);
    assert.deepEqual(outcomes, ['move', 'rollAgain', 'rollAgain', 'move', 'forfeit', 'move']);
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
    me = await Client.connect(sandbox, 'Ludo');
  });
  afterEach(() => {
    sandbox.close();
    assert.deepEqual(sandbox.journal.faults, []);
  });

  async function sitDown(tableTypeId) {
    await me.send('joinTable', { tableTypeId });
    advance(5);
    const { tableId } = me.last('joinTableRes');
    await me.send('readyToStart', { tableId });
    return tableId;
  }

  async function playToTheEnd() {
    for (let table = run('ludoTable'); table.status === 'playing'; table = run('ludoTable')) {
      const { tableId, turn, mySeat, action, moves } = table;
      if (turn !== mySeat) advance(1);
      else if (action === 'rollDice') await me.send('rollDice', { tableId });
      else await me.send('movePawn', { pawn: moves[0].pawn, dice: moves[0].dices[0], tableId });
    }
  }

  for (const [tableTypeId, fee, prize] of [
    ['classic-2-10', 10, 18],
    ['quick-4-20', 20, 72],
    ['furious4-4-10', 10, 36],
  ]) {
    test(`a match at ${tableTypeId} ends, and is paid and recorded`, async () => {
      await sitDown(tableTypeId);
      await playToTheEnd();
      const won = me.last('gameFinished').winners.includes(run('ludoTable').mySeat);
      assert.equal(money(me), 750 - fee + (won ? prize : 0));
      assert.equal((await me.rest('GET', '/history/ludo?skip=0&limit=5')).history[0].outcome, won ? 'won' : 'lost');
    });
  }

  test('a request out of turn is refused, and an illegal move is a fault', async () => {
    run('ludoSetup', { seat: 'PL2', first: 'PL1' });
    run('ludoDice', { mine: [2], bots: [1] });
    const tableId = await sitDown('quick-2-5');
    await me.send('rollDice', { tableId });
    assert.equal(me.last('exception').cause, 'rollDice');

    advance(2);
    await me.send('rollDice', { tableId });
    await me.send('movePawn', { pawn: 'PW2-1', dice: 3, tableId });
    assert.match(run('faults').join(), /PW2-1 may not move by 3/);
  });

  test('a player who stays away loses three lives, and learns of it once', async () => {
    await sitDown('quick-2-5');
    run('drop');
    advance(120);
    const { lives, mySeat } = run('ludoTable');
    assert.equal(lives[mySeat], 0);
    assert.equal((await Client.connect(sandbox, 'Ludo')).last('reconnectGame').status, 'completed');
    assert.equal((await Client.connect(sandbox, 'Ludo')).last('reconnectGame').isReconnected, false);
  });

  test('the fee comes back when a search is left or runs out, and when a table is discarded', async () => {
    for (const [tableTypeId, end] of [
      ['classic-2-10', () => me.send('leaveWaitingTable')],
      ['classic-2-200', () => advance(30)],
      ['classic-2-10', () => advance(40)],
    ]) {
      await me.send('joinTable', { tableTypeId });
      assert.ok(money(me) < 750);
      await end();
      assert.equal(money(me), 750);
    }
    assert.ok(me.last('discardGame'));
  });

  test('two players share a table, which starts when both are ready', async () => {
    const other = await Client.connect(sandbox, 'Ludo', '9111111111');
    await me.send('joinTable', { tableTypeId: 'classic-2-10' });
    await other.send('joinTable', { tableTypeId: 'classic-2-10' });
    const { tableId } = me.last('joinTableRes');
    await me.send('readyToStart', { tableId });
    assert.equal(me.last('next'), undefined);
    await other.send('readyToStart', { tableId });
    await other.send('leaveTable', { tableId });
    assert.deepEqual([money(me), money(other)], [758, 740]);
  });

  test('a tournament runs through a bye and a final to its prize', async () => {
    const { id } = run('ludoTournament');
    const path = `/ludo/tournament/${id}`;
    await me.rest('POST', `${path}/join`);
    run('ludoTournamentBye');
    advance(41);
    assert.equal(me.last('roundWillStart').table.players.length, 1);
    await me.send('forceReconnectTournament', { tournamentId: id });
    assert.deepEqual(me.last('reconnectTournament').roundFinished.winners, [run('ludoTable').mySeat]);

    const { startAt } = await me.rest('GET', `${path}/rounds/2`);
    advance(30);
    const { table, tournamentData } = me.last('roundWillStart');
    assert.equal(tournamentData.roundInfo.startAt, startAt);
    await me.send('readyToStart', { tableId: table.tableId });
    run('ludoFinish');
    const { finished, rank, prize } = await me.rest('GET', `${path}/checkIfFinished?round=2`);
    assert.deepEqual([finished, rank, prize, money(me)], [true, 1, '36', 776]);
    assert.equal((await me.rest('GET', `${path}/leaderboard/1?skip=0&count=50`)).meta.totalCount, 4);

    await me.send('forceReconnectTournament', { tournamentId: id });
    assert.deepEqual(me.last('reconnectTournament'), { isReconnected: false, forceReconnect: true });
  });

  test('there is always a tournament about to start, and a past to look at', async () => {
    const list = (section) => me.rest('GET', `/ludo/tournament?${section}&userId=${me.player.userId}&skip=0&limit=4`);
    advance(1000);
    const [soonest] = (await list('joinable=true&sortBy=startAt')).items;
    assert.ok(Date.parse(soonest.startAt) - sandbox.clock.now() <= 120_000);
    const [latest] = (await list('isActive=false&sortBy=endAt&sortDir=-1')).items;
    const { rank, rounds } = await me.rest('GET', `/ludo/tournament/${latest.id}/finishedRounds`);
    assert.ok(rank > 0 && rounds.length > 0);
  });
});
