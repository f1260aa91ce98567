import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import { afterEach, beforeEach, describe, test } from 'node:test';
import { startSandbox } from '../../frame/sandbox.js';
import { Client } from '../common/test-client.js';
import { tableTypes } from './catalogue.js';
import { CATEGORIES, bestHand, compare, judgeThree } from './hands.js';
import { offer } from './rules.js';
import { offerCases } from './offers.js';

const seat = (flags = {}) => ({
  stack: 100000,
  seen: false,
  chaalAfterSeen: false,
  active: true,
  allin: false,
  ...flags,
});

describe('the rules', () => {
  test('the chaal, the raise bounds and the buttons follow the stake, the limit and the stack', () => {
    for (const [name, chaal, limit, mine, expected] of [
      ['blind', 1000, 100000, {}, { chaal: 1000, minRaise: 1100, maxRaise: 2000, canChaal: true, canRaise: true }],
      [
        'seen and doubled, capped',
        1000,
        1500,
        { seen: true, chaalAfterSeen: true },
        { chaal: 1500, minRaise: 1650, canRaise: false, canShowdown: false },
      ],
      ['a cent beats a tenth', 5, 100000, {}, { chaal: 5, minRaise: 6 }],
      ['stack equal to the chaal', 1000, 100000, { stack: 1000 }, { canChaal: false, canAllIn: true }],
      ['no stack', 1000, 100000, { stack: 0 }, { canChaal: false, canAllIn: false, canRaise: false }],
    ]) {
      const me = seat(mine);
      const rules = offer({ chaal, limit, order: [me, seat()] }, me);
      for (const [key, value] of Object.entries(expected)) assert.equal(rules[key], value, `${name}: ${key}`);
    }
  });

  test('a side show needs the previous active player seen, passing over the all-in', () => {
    const cases = [
      [{ seen: true }, true],
      [{ seen: false }, false],
    ];
    for (const [previous, expected] of cases) {
      const me = seat({ seen: true });
      const order = [seat(previous), seat({ active: false, allin: true, seen: false }), me, seat()];
      assert.equal(offer({ chaal: 100, limit: 100000, order }, me).canSideshow, expected, JSON.stringify(previous));
    }
    const me = seat({ seen: true });
    const showdown = offer(
      { chaal: 100, limit: 100000, order: [me, seat(), seat({ active: false, allin: true })] },
      me,
    );
    assert.equal(showdown.canShowdown, true, 'an all-in player is not counted for a show');
  });

  test('the cases that the client holds its bar against are the ones these rules give, and try every bet', () => {
    const file = new URL('../../../src/games/tresko/tests/offers.json', import.meta.url);
    const cases = offerCases();
    const text = `[\n${cases.map((each) => JSON.stringify(each)).join(',\n')}\n]\n`;
    if (process.env.OSTREL_UPDATE_FIXTURES) writeFileSync(file, text);
    assert.equal(readFileSync(file, 'utf8'), text, 'run again with OSTREL_UPDATE_FIXTURES=1');
    const offered = new Set(cases.flatMap(({ buttons }) => buttons));
    assert.deepEqual([...offered].sort(), ['allin', 'chaal', 'pack', 'raise', 'showdown', 'sideshow']);
    assert.ok(cases.some(({ buttons }) => buttons.length === 0));
  });

  test('hands rank as three of a kind, straight flush, straight, flush, pair, high card', () => {
    const examples = [
      ['2S', '2D', '2H'],
      ['AS', 'KS', 'QS'],
      ['2S', '3H', '4D'],
      ['2D', '3D', '5D'],
      ['AS', 'AD', 'KH'],
      ['AD', 'KH', 'JC'],
    ];
    examples.forEach((cards, index) => assert.equal(CATEGORIES[judgeThree(cards).category], CATEGORIES[index]));
    const order = [
      ['AS', 'KH', 'QD'],
      ['AS', '2H', '3D'],
      ['KS', 'QH', 'JD'],
      ['2S', '3H', '4D'],
    ].map(judgeThree);
    order.slice(1).forEach((hand, index) => assert.ok(compare(order[index], hand) > 0, `straight ${index}`));
    assert.ok(compare(judgeThree(['AS', 'AD', '3H']), judgeThree(['AH', 'AC', '2D'])) > 0, 'the kicker decides');
    assert.equal(compare(judgeThree(['AS', 'KD', '3H']), judgeThree(['AH', 'KC', '3D'])), 0, 'suits never decide');
  });

  test('a hand is the best three of four, its pair first', () => {
    assert.deepEqual(bestHand(['9S', '4D', '9H', 'KC']), { category: 4, cards: ['9S', '9H', 'KC'], tiebreak: [7, 11] });
    assert.equal(bestHand(['QH', 'KH', 'AH', '2C']).category, 1);
  });
});

describe('over the wire', () => {
  let sandbox;
  let me;
  const run = (action, args) => sandbox.control.run(action, args);
  const advance = (seconds = 1) => run('advance', { seconds });
  const table = () => run('treskoTable');
  const money = ({ player: { balances } }) => (balances.main + balances.win) / 100;
  const [pvp, multiplayer] = tableTypes();

  beforeEach(async () => {
    sandbox = await startSandbox({ manualClock: true });
    run('treskoSetup', { pace: 0.5, gapSeconds: 0 });
    me = await Client.connect(sandbox, 'Tresko');
    run('player', { wallet: { main: 300, win: 50 } });
  });
  afterEach(() => {
    sandbox.close();
    assert.deepEqual(sandbox.journal.faults, []);
  });

  const joining = ({ userCount: _, ...type }) => ({ ...type, userCount: '0' });
  const buying = ({ userCount: _, ...type }) => type;

  async function sitDown(type, amount = type.minJoinAmount) {
    await me.send('joinTable', { tableType: joining(type) });
    assert.deepEqual(me.last('buyInReq'), { playerId: '', currentAmount: '0', walletBalance: '350.00', timeout: '' });
    await me.send('buyInRes', { tableType: buying(type), amount });
    assert.ok(me.last('matchingTimeout').timeout);
    advance(3);
    assert.ok(me.last('joinTableRes'), 'the table is announced');
    while (table().status !== 'roundStarted') advance(0.5);
  }

  /** Plays the player's turns with `choose(buttons)` until the game ends. */
  async function play(choose) {
    for (let steps = 0; steps < 5000; steps++) {
      const state = run('treskoTable');
      if (state.status === 'gameEnd') return;
      const rebuy = me.last('rebuyReq');
      if (state.seats.find(({ id }) => id === state.mySeat).rebuying && rebuy?.playerId === state.mySeat) {
        await me.send('rebuyRes', { tableType: buying(pvp), amount: pvp.minJoinAmount });
      } else if (state.buttons.length > 0) {
        await me.send(choose(state.buttons, state));
      } else advance(0.5);
    }
    assert.fail('the game did not end');
  }

  test('a two-seat game runs from the buy-in to its end, and the stack goes back to the wallet', async () => {
    run('treskoSetup', { rounds: 3, seat: 2 });
    await sitDown(pvp, '100');
    assert.equal(money(me), 250);
    const started = me.last('roundStarted');
    assert.equal(started.myPlayerId, 'PL2');
    assert.deepEqual(
      started.players.map(({ playerId, amount, active }) => [playerId, amount, active]),
      [
        ['PL1', started.players[0].amount, true],
        ['PL2', '100.00', true],
      ],
    );
    assert.equal(started.chaalAmount, '1.00');
    assert.equal(started.hidden, true);

    advance(5);
    assert.equal(me.last('initialBet').status, 'initialBet');
    advance(1.5);
    assert.match(me.last('dealCards').firstCard, /^[2-9TJQKA][SHDC]$/);
    advance(2.5);
    assert.ok(me.last('turnTimeout'));
    assert.equal(me.last('playerChaal'), undefined, 'no opponent card or move yet');

    const ended = () => sandbox.journal.sent.filter(({ name }) => name === 'roundEnded').length;
    await play((buttons) => (buttons.includes('chaal') ? 'chaal' : 'pack'));
    assert.equal(ended(), 3);
    const end = me.last('gameEnd');
    assert.ok(end.winner);

    const [row] = await me.rest('GET', '/history/tresko?skip=0&limit=5').then(({ history }) => history);
    const rebuys = sandbox.journal.received.filter(({ name }) => name === 'rebuyRes').length;
    assert.equal(Number(row.startAmount), 100 + 50 * rebuys);
    assert.equal(money(me), 350 - Number(row.startAmount) + Number(row.endAmount));
    const rounds = await me.rest('GET', `/history/tresko/${row.tableId}?skip=1&limit=5`);
    assert.deepEqual(rounds.meta, { totalCount: 3, skip: 1, limit: 5 });
    assert.deepEqual(
      rounds.items.map(({ roundNo }) => roundNo),
      [2, 1],
    );
    assert.equal(rounds.items[0].userInfo.length, 2);
  });

  test('only what the rules offer is taken, and a refused action changes nothing', async () => {
    run('treskoSetup', { seat: 1 });
    await sitDown(pvp);
    advance(5 + 1.5 + 2.5);
    let state = table();
    if (state.turn === state.mySeat) {
      await me.send('raise', { amount: '50' });
      assert.match(me.last('exception').message, /not allowed/);
      await me.send('chaal');
      advance(0.5);
    }
    state = table();
    assert.notEqual(state.turn, state.mySeat);
    await me.send('chaal');
    assert.match(me.last('exception').message, /not your turn/);
    await me.send('sideshowRes', { accepted: true });
    assert.match(me.last('exception').message, /No side show/);
  });

  test('a side show compares two hands and the weaker packs', async () => {
    run('treskoSetup', { players: 3, seat: 3, botMoves: ['see', 'chaal', 'see', 'chaal'] });
    await sitDown(multiplayer);
    run('treskoDeck', {
      hands: { PL1: ['2S', '7D', '9C'], PL2: ['AS', 'AD', 'AH'], PL3: ['KS', 'KD', '4C'] },
      common: '3H',
    });
    advance(5 + 1.5 + 2.5);
    while (table().turn !== 'PL3') advance(0.5);
    await me.send('see');
    assert.deepEqual(me.last('seeCardRes'), { hiddenCards: ['KD', '4C'], chaalAfterSeen: true });
    const state = table();
    assert.ok(state.buttons.includes('sideshow'), JSON.stringify(state.buttons));
    await me.send('sideshow');
    assert.deepEqual(me.last('sideshowStart'), {
      startPlayerId: 'PL3',
      receivePlayerId: 'PL2',
      timeout: me.last('sideshowStart').timeout,
    });
    const reconnecting = table().record;
    assert.equal(reconnecting.gameStatus, 'sideshow');
    assert.equal(reconnecting.sideshowAccepted, null);
    assert.equal(reconnecting.receivePlayerId, 'PL2');

    advance(0.5);
    const result = me.last('sideshowResult');
    assert.equal(result.winner, 'PL2');
    assert.deepEqual(result.cards, ['AS', 'AD', 'AH']);
    assert.deepEqual(
      result.info.map(({ id }) => id),
      ['PL3', 'PL2'],
    );
    advance(4);
    assert.deepEqual(me.last('playerPack'), { playerId: 'PL3' });
    assert.equal(table().seats.find(({ id }) => id === 'PL3').packed, true);
  });

  test('what nobody matched goes back to an all-in player, who has not won it', async () => {
    run('treskoSetup', { seat: 1, botMoves: Array(20).fill('chaal') });
    await sitDown(pvp, '50');
    run('treskoDeck', { hands: { PL1: ['2S', '7D', '9C'], PL2: ['AS', 'AD', 'AH'] }, common: '3H' });
    while (table().status !== 'roundEnded') {
      const state = table();
      const mine = state.seats.find(({ id }) => id === 'PL1');
      if (state.buttons.length === 0) advance(0.5);
      else if (state.buttons.includes('allin') || state.raise.maxRaise === mine.stack) await me.send('allin');
      else await me.send('raise', { amount: state.raise.maxRaise });
    }
    const { winners, winnerUserIds, playersEndInfo } = me.last('roundEnded');
    assert.deepEqual(winners, ['PL2']);
    assert.equal(winnerUserIds.length, 2);
    const [mine, theirs] = playersEndInfo;
    assert.ok(Number(mine.amount) > 0 && Number(mine.amount) < Number(theirs.amount), JSON.stringify(playersEndInfo));
    assert.equal(mine.playerAmount, mine.amount);
  });

  test('two players who wait for the same table type sit at one table and see each other play', async () => {
    run('treskoSetup', { botsAfter: 99, seat: 2 });
    const other = await Client.connect(sandbox, 'Tresko', '9876500001');
    run('player', { mobileNo: '9876500001', wallet: { main: 100 } });
    for (const client of [me, other]) {
      await client.send('joinTable', { tableType: joining(pvp) });
      await client.send('buyInRes', { tableType: buying(pvp), amount: '50' });
    }
    const mine = me.last('joinTableRes');
    assert.equal(mine.myPlayerId, 'PL2');
    assert.deepEqual(
      mine.players.map(({ userId }) => userId),
      [other.player.userId, me.player.userId],
    );
    advance(1 + 5 + 1.5 + 2.5);
    const { turn } = table();
    const [mover, watcher] = turn === 'PL2' ? [me, other] : [other, me];
    await mover.send('chaal');
    assert.equal(watcher.last('playerChaal').playerId, turn);
  });

  test('a player who comes back after a round finds its end and the rebuy that waits for him', async () => {
    run('treskoSetup', { seat: 1, botMoves: Array(60).fill('raise') });
    await sitDown(pvp, '50');
    run('treskoDeck', { hands: { PL1: ['2S', '7D', '9C'], PL2: ['AS', 'AD', 'AH'] }, common: '3H' });
    while (!me.last('rebuyReq')) {
      const state = table();
      if (state.buttons.includes('allin')) await me.send('allin');
      else if (state.buttons.includes('chaal')) await me.send('chaal');
      else advance(0.5);
    }
    const { record } = table();
    assert.equal(record.gameStatus, 'roundEnded');
    assert.equal(record.rebuyTimeout, me.last('rebuyReq').timeout);
    assert.equal(record.players[0].rebuying, true);
    assert.deepEqual(record.winners, ['PL2']);
    assert.equal(record.playersEndInfo.length, 2);
    assert.equal(record.commonCard, '3H');
  });

  test('the events of a whole game, with the table as it stands at each turn, for the client to replay', async () => {
    const file = new URL('../../../src/games/tresko/tests/game.json', import.meta.url);
    run('treskoSetup', { players: 4, seat: 2, rounds: 3, botMoves: ['see', 'chaal', 'raise'] });
    const events = [];
    // The hands that an accepted side show turned up for the player stay face up until the round's end.
    const sideshowHands = new Map();
    const TABLE_EVENTS =
      /^(joinTableRes|playerJoined|roundStarted|initialBet|dealCards|turnTimeout|player\w+|seeCardRes|revealCards|showdown|sideshow\w+|roundEnded|gameEnd|rebuyReq)$/;
    sandbox.wire.addFilter(({ channel, name, body }) => {
      if (channel !== 'Tresko' || !TABLE_EVENTS.test(name)) return;
      // Times are left out, since the clock starts at the machine's own time.
      const timeless = JSON.parse(JSON.stringify(body), (key, value) =>
        ['timeout', 'serverTime', 'rebuyTimeout'].includes(key) ? '' : value,
      );
      const entry = { event: name, payload: timeless };
      if (name === 'roundStarted') sideshowHands.clear();
      if (name === 'sideshowResult') {
        const { mySeat } = run('treskoTable');
        const other = [body.startPlayerId, body.receivePlayerId].find((id) => id !== mySeat);
        sideshowHands.set(other, body.cards);
      }
      if (name === 'turnTimeout' || name === 'roundEnded') {
        const { record } = run('treskoTable');
        // The cards that the player may see face up, and at a round's end each shown hand's best three.
        const ends = new Map((record.playersEndInfo ?? []).map((end) => [end.playerId, end]));
        const players = record.players.map(
          ({ playerId, amount, seen, packed, allin, active, sidepot, firstCard, hiddenCards }) => ({
            playerId,
            amount,
            seen,
            packed,
            allin,
            active,
            sidepot,
            cards: ends.get(playerId)?.handCards.length
              ? ends.get(playerId).handCards
              : [firstCard, ...hiddenCards].filter(Boolean).concat(sideshowHands.get(playerId) ?? []),
            hand: ends.get(playerId)?.playerCardsInfo.cards ?? [],
          }),
        );
        const { potAmount, chaalAmount, limitAmount, currentTurn, gameStatus, commonCard } = record;
        const winners = record.winners ?? [];
        entry.table = { potAmount, chaalAmount, limitAmount, currentTurn, gameStatus, commonCard, winners, players };
      }
      events.push(entry);
    });
    // The first round goes all in against the best hand, and is bought back; the second asks for a side show, and
    // one asked of the player is taken.
    run('treskoDeck', { hands: { PL1: ['AS', 'AD', 'AH'], PL2: ['2S', '3D', '5C'] } });
    await sitDown(multiplayer);
    let asked = false;
    let answered = '';
    for (let steps = 0; table().status !== 'gameEnd' && steps < 3000; steps++) {
      const state = table();
      const mine = state.seats.find(({ id }) => id === state.mySeat);
      if (mine.rebuying && me.last('rebuyReq')?.playerId === mine.id) {
        await me.send('rebuyRes', { tableType: buying(multiplayer), amount: multiplayer.minJoinAmount });
      } else if (state.sideshow?.receive === mine.id && answered !== state.sideshow.start + state.roundNo) {
        answered = state.sideshow.start + state.roundNo;
        await me.send('sideshowRes', { accepted: state.roundNo >= 2 });
      } else if (state.buttons.length === 0) advance(0.5);
      else if (!mine.seen && state.roundNo <= 2) await me.send('see');
      else if (state.roundNo === 1 && (state.buttons.includes('allin') || state.raise.maxRaise === mine.stack))
        await me.send('allin');
      else if (state.roundNo === 1 && state.buttons.includes('raise'))
        await me.send('raise', { amount: state.raise.maxRaise });
      else if (state.roundNo === 2 && !asked && state.buttons.includes('sideshow')) {
        asked = true;
        await me.send('sideshow');
      } else if (state.buttons.includes('chaal')) await me.send('chaal');
      else if (state.buttons.includes('allin')) await me.send('allin');
      else await me.send('pack');
    }
    assert.equal(table().status, 'gameEnd');
    const text = `[\n${events.map((each) => JSON.stringify(each)).join(',\n')}\n]\n`;
    if (process.env.OSTREL_UPDATE_FIXTURES) writeFileSync(file, text);
    assert.equal(readFileSync(file, 'utf8'), text, 'run again with OSTREL_UPDATE_FIXTURES=1');
    const names = new Set(events.map(({ event }) => event));
    for (const name of [
      'playerJoined',
      'playerSeeCard',
      'seeCardRes',
      'revealCards',
      'playerAllin',
      'sideshowResult',
      'rebuyReq',
      'playerRebuy',
      'roundEnded',
      'gameEnd',
    ]) {
      assert.ok(names.has(name), name);
    }
  });

  test('a search that nobody joins runs out and gives the buy-in back', async () => {
    const lonely = tableTypes().find(({ tableTypeId }) => tableTypeId === 'pvp-20');
    run('player', { wallet: { main: 3000 } });
    await me.send('joinTable', { tableType: joining(lonely) });
    await me.send('buyInRes', { tableType: buying(lonely), amount: '2000' });
    assert.equal(money(me), 1050);
    await me.send('checkIfJoined');
    assert.deepEqual(me.last('checkIfJoinedRes'), { status: true });
    advance(30);
    await me.send('checkIfJoined');
    assert.deepEqual(me.last('checkIfJoinedRes'), { status: false });
    assert.equal(money(me), 3050);
  });

  test('a player short of the boot is offered a rebuy, and leaving gives the stack back', async () => {
    run('treskoSetup', { seat: 1, botMoves: Array(60).fill('raise') });
    await sitDown(pvp, '50');
    run('treskoDeck', { hands: { PL1: ['2S', '7D', '9C'], PL2: ['AS', 'AD', 'AH'] }, common: '3H' });
    for (let turns = 0; table().status !== 'roundEnded' && turns < 200; turns++) {
      const state = table();
      if (state.buttons.includes('allin')) await me.send('allin');
      else if (state.buttons.includes('chaal')) await me.send('chaal');
      else advance(0.5);
    }
    const ended = me.last('roundEnded');
    const mine = ended.playersEndInfo.find(({ playerId }) => playerId === 'PL1');
    assert.equal(mine.handCards.length, 3);
    assert.equal(mine.playerAmount, '0.00');

    advance(5);
    const offered = me.last('rebuyReq');
    assert.equal(offered.playerId, 'PL1');
    assert.equal(table().record.rebuyTimeout, offered.timeout);
    await me.send('rebuyRes', { tableType: buying(pvp), amount: '60' });
    assert.deepEqual(me.last('playerRebuy'), { playerId: 'PL1', amount: (Number(mine.playerAmount) + 60).toFixed(2) });
    await me.send('leaveTable');
    assert.deepEqual(me.last('playerLeftTable'), { playerId: 'PL1' });
    assert.equal(money(me), 300 + Number(mine.playerAmount));
  });
});
