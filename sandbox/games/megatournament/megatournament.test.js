import assert from 'node:assert/strict';
import { tmpdir } from 'node:os';
import { afterEach, beforeEach, describe, test } from 'node:test';
import { startSandbox } from '../../frame/sandbox.js';
import { Client } from '../common/test-client.js';

const CONNECTION = 'ZizeDureVuzavorive';
/** The fee's split reads the application's configuration, which lists the bundles. */
const OPTIONS = { manualClock: true, bundles: tmpdir() };
const LIVE_QUERY = '?isActive=true&skip=0&limit=4&sortBy=createdAt';

describe('the mega tournament', () => {
  let sandbox;
  let me;
  const run = (action, args) => sandbox.control.run(action, args);
  const advance = (seconds) => run('advance', { seconds });
  const balances = () => ({ ...me.player.balances });

  beforeEach(async () => {
    sandbox = await startSandbox(OPTIONS);
    run('player', { wallet: { main: 30, win: 100, bonus: 5 } });
    me = await Client.connect(sandbox, CONNECTION);
  });
  afterEach(() => {
    sandbox.close();
    assert.deepEqual(sandbox.journal.faults, []);
  });

  /** Buys an entry of the tournament offered last, and begins its game. */
  async function begin(plan = {}) {
    const { id } = run('megaTournament', plan);
    await me.send('playTournamentGame', { tournamentId: id });
    const table = me.last('tournamentGameStarted');
    await me.send('readyToStart', { tableId: table.tableId });
    return { id, table };
  }

  async function playToTheEnd(tableId) {
    for (let game = run('megaGame'); game.status === 'playing'; game = run('megaGame')) {
      const { action, moves } = game;
      if (action === 'rollDice') await me.send('rollDice', { tableId });
      else await me.send('movePawn', { pawn: moves[0].pawn, dice: moves[0].dices[0], tableId });
    }
    advance(3);
    return me.last('gameFinished');
  }

  test('lists pages of four, filters them, and finds one by id', async () => {
    const first = await me.rest('GET', `/ludo/mega-tournament${LIVE_QUERY}`);
    assert.deepEqual([first.items.length, first.meta.totalCount, first.meta.skip], [4, 6, 0]);
    const second = await me.rest('GET', `/ludo/mega-tournament${LIVE_QUERY.replace('skip=0', 'skip=4')}`);
    assert.deepEqual([second.items.length, second.meta.skip], [2, 4]);
    assert.equal(first.items[0].totalPrizePool, '2500.50');

    const single = await me.rest('GET', `/ludo/mega-tournament${LIVE_QUERY}&winnerCount=single`);
    assert.deepEqual(
      single.items.map(({ name }) => name),
      ['Solo Sprint', 'Full House'],
    );
    const cheap = await me.rest('GET', `/ludo/mega-tournament${LIVE_QUERY}&minJoinFee=10&maxJoinFee=25`);
    assert.deepEqual(
      cheap.items.map(({ joinFee }) => joinFee),
      ['10', '25', '20'],
    );

    const completed = `?isActive=false&userId=${me.player.userId}&skip=0&limit=4&sortDir=-1&sortBy=createdAt`;
    const past = await me.rest('GET', `/ludo/mega-tournament${completed}`);
    assert.deepEqual([past.items.length, past.meta.totalCount, past.items[0].status], [4, 5, 'completed']);
    assert.equal(
      (await me.rest('GET', `/ludo/mega-tournament${completed.replace(me.player.userId, 'x')}`)).message,
      "That is another player's list",
    );

    const { id, name } = first.items[1];
    assert.equal((await me.rest('GET', `/ludo/mega-tournament/${id}`)).name, name);
    assert.match((await me.rest('GET', '/ludo/mega-tournament/M9999')).message, /no such tournament/);
  });

  test('an entry takes its fee by the split, plays to the end and is ranked and recorded', async () => {
    const { id, table } = await begin({ fee: '10', endsIn: 600 });
    assert.deepEqual(balances(), { main: 2100, win: 10000, bonus: 400 }, 'bonus 1, main 9');
    assert.deepEqual(
      [table.myPlayerId, table.totalMoves, table.pawnPositions.find(({ pawn }) => pawn === 'PW1-1').position],
      ['PL1', 24, 'B100'],
    );
    assert.equal(me.last('readyToStartAck').tableId, table.tableId);
    assert.equal(me.last('next').isNewTurn, true);

    const result = await playToTheEnd(table.tableId);
    const { items, meta, myPlayer, status } = await me.rest(
      'GET',
      `/ludo/mega-tournament/${id}/leaderboard?skip=0&count=50`,
    );
    assert.deepEqual([status, items.length, meta.totalCount], ['live', 11, 11]);
    assert.deepEqual(
      items.map(({ rank }) => rank),
      [...Array(11).keys()].map((index) => index + 1),
    );
    assert.deepEqual(
      [myPlayer.length, myPlayer[0].score, myPlayer[0].rank, myPlayer[0].winAmount],
      [1, result.score, result.rank, '0'],
    );
    assert.equal(result.entriesLeft, 2);
    const [row] = (await me.rest('GET', '/history/zizedurevuzavorive?skip=0&limit=1')).history;
    assert.deepEqual([row.tournamentId, row.score, row.entryNo, row.winAmount], [id, String(result.score), 1, '0']);

    run('megaEnd', { id });
    const ended = await me.rest('GET', `/ludo/mega-tournament/${id}/leaderboard?skip=0&count=50`);
    assert.equal(ended.status, 'completed');
    const prize = Number(ended.myPlayer[0].winAmount) * 100;
    assert.equal(me.player.balances.win, 10000 + prize);
  });

  test('a six rolls again, kills and a way home earn bonuses and the move back, and all home ends with a bonus', async () => {
    run('megaSetup', { totalMoves: 10 });
    const { table } = await begin();
    const { tableId } = table;
    run('megaDice', { dice: [6, 6, 2] });
    await me.send('rollDice', { tableId });
    await me.send('rollDice', { tableId });
    assert.deepEqual([me.last('next').action, me.last('next').isNewTurn], ['rollDice', false]);
    await me.send('rollDice', { tableId });
    assert.deepEqual(me.last('next').canMovePawns[0], { pawn: 'PW1-1', dices: [6] });

    run('megaPawns', { pawns: { 'PW1-1': '16', 'PW1-2': 'H105', 'PW1-3': 'Home', 'PW1-4': 'Home' } });
    assert.equal(me.last('reconnectGame').status, 'started');
    run('megaDice', { dice: [2] });
    await me.send('rollDice', { tableId });
    await me.send('movePawn', { pawn: 'PW1-1', dice: 2, tableId });
    const kill = me.last('movePawnRes');
    assert.deepEqual(kill.movedPawns[1], { pawn: 'PW3-1', position: 'B300', usedDice: 0, points: 0 });
    assert.deepEqual(
      [kill.bonus, kill.turnScore, kill.gotExtraMove, me.last('next').remainingMoves],
      [25, 2, true, 10],
    );

    run('megaPawns', { pawns: { 'PW1-1': 'H105' } });
    run('megaDice', { dice: [1, 1] });
    await me.send('rollDice', { tableId });
    await me.send('movePawn', { pawn: 'PW1-1', dice: 1, tableId });
    assert.equal(me.last('movePawnRes').bonus, 50);
    await me.send('rollDice', { tableId });
    await me.send('movePawn', { pawn: 'PW1-2', dice: -1, tableId });
    const end = me.last('remainingMovesBonus');
    assert.deepEqual([end.remainingMoves, end.bonus], [10, 50]);
    assert.equal(me.last('gameFinished'), undefined);
    advance(3);
    assert.equal(me.last('gameFinished').score, 4 * 57 + 25 + 2 * 50 + 50);
  });

  test('a skip and a time-out each cost a life, and the last one ends the game', async () => {
    const { table } = await begin();
    await me.send('skipTurn', { tableId: table.tableId });
    assert.deepEqual([me.last('next').lives, me.last('next').isNewTurn], [2, true]);
    advance(15);
    assert.equal(me.last('next').lives, 1);
    await me.send('skipTurn', { tableId: table.tableId });
    assert.equal(me.last('gameFinished').tableId, table.tableId);
  });

  test('an entry is refused when full, used up, unaffordable or under maintenance', async () => {
    for (const [plan, setup, message] of [
      [{ total: 10, entries: 10 }, {}, 'The tournament is full'],
      [{ perPlayer: 0 }, {}, 'You have played all your entries'],
      [{ fee: '200' }, {}, 'Insufficient Wallet Balance'],
      [{}, { maintenance: true }, 'The tournament is under maintenance'],
    ]) {
      run('megaSetup', { maintenance: false, ...setup });
      const before = balances();
      const { id } = run('megaTournament', plan);
      await me.send('playTournamentGame', { tournamentId: id });
      assert.equal(me.last('exception').message, message);
      assert.deepEqual(balances(), before);
      assert.equal((await me.rest('GET', `/ludo/mega-tournament/${id}`)).myEntryCount, 0);
    }
  });

  test('a game comes back with its dice and score, and one that ended unseen is told once', async () => {
    const { table } = await begin();
    const { tableId } = table;
    run('megaDice', { dice: [6, 4] });
    await me.send('rollDice', { tableId });
    await me.send('rollDice', { tableId });
    me = await Client.connect(sandbox, CONNECTION);
    const back = me.last('reconnectGame');
    assert.deepEqual([back.status, back.action, back.dices, back.score], ['started', 'movePawn', [6, 4], '0']);
    await me.send('getLastGameEvent', { tableId });
    assert.equal(me.last('next').isNewTurn, false);

    await me.send('forceReconnect', { tableId });
    assert.equal(me.last('reconnectGame').forceReconnect, true);
    run('drop');
    await new Promise((resolve) => setTimeout(resolve, 50));
    advance(45);
    me = await Client.connect(sandbox, CONNECTION);
    assert.deepEqual(
      [me.last('reconnectGame').status, me.last('reconnectGame').gameResult.tableId],
      ['completed', tableId],
    );
    me = await Client.connect(sandbox, CONNECTION);
    assert.equal(me.last('reconnectGame').isReconnected, false);
  });
});
