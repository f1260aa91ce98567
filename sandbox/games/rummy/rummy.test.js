import assert from 'node:assert/strict';
import { afterEach, beforeEach, describe, test } from 'node:test';
import { startSandbox } from '../../frame/sandbox.js';
import { Client } from '../common/test-client.js';
import { newShoe, parseCard } from './cards.js';
import { judge, score } from './rules.js';

const cards = (line) => line.split(' ').map((card) => (card === 'JK' ? '10,J,0' : `1,${card[0]},${card.slice(1)}`));

describe('the rules', () => {
  test('a group is judged a sequence before a set, with its points', () => {
    for (const [line, wild, state, points] of [
      ['S5 S6 S7', 2, 'Pure Sequence', 18],
      ['S14 S2 S3', 5, 'Pure Sequence', 15],
      ['S12 S13 S14', 5, 'Pure Sequence', 30],
      ['S13 S14 S2', 5, 'Invalid', 22],
      ['S5 S7 JK', 2, 'Impure Sequence', 12],
      ['S5 S6 H7', 7, 'Impure Sequence', 11],
      ['S5 S6 S7', 7, 'Pure Sequence', 11],
      ['S3 S4 S14 JK', 2, 'Impure Sequence', 17],
      ['S4 S5 S14 JK', 2, 'Invalid', 19],
      ['S8 H8 D8', 2, 'Set', 24],
      ['S8 H8 JK', 2, 'Set', 16],
      ['S5 JK JK', 2, 'Impure Sequence', 5],
      ['S7 S8', 2, 'Invalid', 15],
    ]) {
      const judged = judge(cards(line), wild);
      assert.deepEqual([judged.state, judged.points], [state, points], `${line} with ${wild} wild`);
    }
    assert.equal(judge(['1,S,8', '2,S,8', '1,H,8'], 2).state, 'Invalid');
    assert.deepEqual(judge(['1,S,6', '1,S,8', '1,S,7', '2,S,7'], 7), {
      state: 'Impure Sequence',
      valid: true,
      points: 14,
    });
  });

  test('a hand wins with two sequences, one pure, and counts no more than 80', () => {
    const pure = cards('S5 S6 S7');
    const impure = cards('H5 H7 JK');
    const set = cards('C9 D9 H9');
    assert.deepEqual(score([pure, impure, set], 2), { ...score([pure, impure, set], 2), points: 0, isWinning: true });
    assert.equal(score([pure, set], 2).isDeclarable, false);
    assert.equal(score([pure, set], 2).points, 27);
    assert.equal(score([impure, impure], 2).isDeclarable, false);
    assert.equal(score([cards('C13 D12 H11 S13 C12'), cards('D11 H13 S12 C11 D13 H12 S11')], 2).points, 80);
  });

  test('two packs with their jokers have no card twice', () => {
    const shoe = newShoe();
    assert.equal(new Set(shoe).size, 108);
    assert.equal(shoe.filter((card) => parseCard(card).value === 0).length, 4);
  });
});

describe('over the wire', () => {
  let sandbox;
  let me;
  const run = (action, args) => sandbox.control.run(action, args);
  const advance = (seconds) => run('advance', { seconds });
  const money = () => {
    const { main, win } = me.player.balances;
    return (main + win) / 100;
  };
  const events = () => sandbox.journal.sent.filter(({ channel }) => channel === 'Rummy').map(({ name }) => name);
  const myHand = () => run('rummyTable').hands[run('rummyTable').mySeat];

  beforeEach(async () => {
    sandbox = await startSandbox({ manualClock: true });
    run('rummySetup', { seat: 'PL1', first: 'PL1' });
    me = await Client.connect(sandbox, 'Rummy');
  });
  afterEach(() => {
    sandbox.close();
    assert.deepEqual(sandbox.journal.faults, []);
  });

  /** Joins, waits for the bots and the deal, and returns the first turn. */
  async function sitDown(tableTypeId = 'point-2-0.5') {
    await me.send('joinTable', { tableTypeId });
    advance(3);
    advance(8);
    advance(4);
    return me.last('playerTurnRes');
  }

  test('a table fills with bots, deals and gives the first turn', async () => {
    run('rummySetup', { players: 4 });
    await me.send('joinTable', { tableTypeId: 'point-6-0.05' });
    assert.deepEqual(events().slice(-3), ['reconnectGame', 'matchingTime', 'joinTableRes']);
    advance(5);
    const started = me.last('roundStarted');
    assert.equal(events().filter((name) => name === 'playerJoined').length, 3);
    assert.equal(started.myPlayerId, 'PL1');
    assert.ok(Date.parse(started.timeout) - Date.parse(started.serverTime) > 5000);

    advance(8);
    const { cardsGroups, wildCard, openDeckCards } = me.last('dealCards');
    const hand = cardsGroups.flatMap((group) => group.cards);
    assert.equal(hand.length, 13);
    assert.ok(cardsGroups.length <= 6);
    assert.notEqual(parseCard(wildCard).value, 0);
    assert.equal(new Set([...hand, wildCard, ...openDeckCards]).size, 15);

    advance(4);
    const turn = me.last('playerTurnRes');
    assert.deepEqual([turn.playerId, turn.gameStatus, turn.dropPoints], ['PL1', 'drawCard', 20]);
    assert.equal(Date.parse(turn.timeout) - Date.parse(turn.servertime), 45_000);
    assert.ok(parseCard(turn.closeDeckCard));
  });

  test('a draw, a regrouping and a discard pass the turn, and a bot plays its own', async () => {
    const turn = await sitDown();
    await me.send('drawReq', { card: 'stale,H,5', drawFrom: 'CloseCardCell' });
    assert.equal(me.last('drawRes').card, turn.closeDeckCard, 'a wrong draw gets the right card');
    const hand = myHand().flat();
    await me.send('groupReq', { cardsGroups: [{ cards: hand, groupState: 'Invalid', valid: false }] });
    assert.deepEqual(me.last('groupRes').cardGroups[0].cards, hand);
    await me.send('discardReq', { card: hand[0] });
    assert.equal(me.last('discardRes').card, hand[0]);

    const botTurn = me.last('playerTurnRes');
    assert.equal(botTurn.playerId, 'PL2');
    assert.equal(parseCard(botTurn.closeDeckCard).deck, '0', 'the bot’s card stays hidden');
    advance(1);
    assert.equal(me.last('drawRes').card, botTurn.closeDeckCard);
    advance(1);
    assert.equal(me.last('discardRes').playerId, 'PL2');
    assert.deepEqual([me.last('playerTurnRes').playerId, me.last('playerTurnRes').dropPoints], ['PL1', 40]);
  });

  test('a drop costs 20 points before the first draw and 40 after, paid when the round ends', async () => {
    for (const [draws, points] of [
      [false, 20],
      [true, 40],
    ]) {
      const before = money();
      const turn = await sitDown();
      if (draws) {
        await me.send('drawReq', { card: turn.closeDeckCard, drawFrom: 'CloseCardCell' });
      }
      await me.send('dropReq');
      const { players, gameStatus } = me.last('roundEnded');
      const mine = players.find(({ playerId }) => playerId === 'PL1');
      assert.deepEqual(
        [gameStatus, mine.status, mine.score, mine.amount],
        ['roundEnded', 'drop', String(points), (points * 0.5).toFixed(2)],
      );
      assert.equal(money(), before - points * 0.5);
      await me.send('leaveTable');
      assert.equal(me.last('leftTableRes').playerId, 'PL1');
    }
  });

  test('a valid declaration wins what the others finish with, less the commission', async () => {
    const hand = cards('H2 H3 H4 S5 S6 S7 S8 C13 D13 H13 C5 C6 JK');
    run('rummyDeck', { cards: ['1,D,9', ...hand] });
    const before = money();
    const turn = await sitDown();
    await me.send('drawReq', { card: turn.closeDeckCard, drawFrom: 'CloseCardCell' });
    const groups = [hand.slice(0, 3), hand.slice(3, 7), hand.slice(7, 10), hand.slice(10)];
    await me.send('declareReq', {
      card: turn.closeDeckCard,
      cardsGroups: groups.map((group) => ({ cards: group, groupState: 'Invalid', valid: false })),
    });
    assert.deepEqual([me.last('declareRes').valid, me.last('declareRes').gameStatus], [true, 'declareCards']);

    advance(1);
    assert.equal(me.last('finishRes').gameStatus, 'declareCards');
    const { players } = me.last('roundEnded');
    const [mine, bot] = ['PL1', 'PL2'].map((id) => players.find(({ playerId }) => playerId === id));
    assert.deepEqual([mine.winner, mine.score], [true, '0']);
    const prize = Math.round(Number(bot.score) * 50 * 0.9) / 100;
    assert.equal(mine.amount, prize.toFixed(2));
    assert.equal(money(), before + prize);

    const { items, meta } = await me.rest('GET', `/history/rummy/${me.last('roundEnded').tableId}?skip=0&limit=5`);
    assert.deepEqual([items.length, meta.totalCount, items[0].userInfo[0].outcome], [1, 1, 'won']);
    assert.equal(me.player.history.rummy.length, 1);

    advance(12);
    assert.equal(me.last('roundStarted').roundId.endsWith('-2'), true, 'the next round starts at the same table');
  });

  test('an invalid declaration costs 80 points', async () => {
    const turn = await sitDown();
    await me.send('drawReq', { card: turn.closeDeckCard, drawFrom: 'CloseCardCell' });
    const [card, ...rest] = myHand().flat();
    await me.send('declareReq', { card, cardsGroups: [{ cards: rest, groupState: 'Set', valid: true }] });
    assert.equal(me.last('declareRes').valid, false);
    const mine = me.last('roundEnded').players.find(({ playerId }) => playerId === 'PL1');
    assert.deepEqual([mine.status, mine.score], ['drop', '80']);
    const { items } = await me.rest('GET', `/history/rummy/${me.last('roundEnded').tableId}?skip=0&limit=5`);
    const held = items[0].userInfo.find(({ username }) => username === me.player.profile.username).handCards;
    assert.deepEqual(held.flatMap(({ cards }) => cards).sort(), [card, ...rest].sort(), 'the declared card stays held');
  });

  test('a turn that runs out passes before the draw and drops after it', async () => {
    run('rummySetup', { turn: 5 });
    await sitDown();
    advance(35);
    assert.equal(me.last('playerTurnRes').playerId, 'PL2');
    advance(2);
    const turn = me.last('playerTurnRes');
    assert.equal(turn.playerId, 'PL1');
    await me.send('drawReq', { card: turn.closeDeckCard, drawFrom: 'CloseCardCell' });
    advance(35);
    assert.equal(me.last('dropRes').playerId, 'PL1');
    assert.equal(me.last('roundEnded').players.find(({ playerId }) => playerId === 'PL1').score, '40');
  });

  test('a reconnection holds the hand as last grouped, and the closed card of the turn', async () => {
    const turn = await sitDown();
    const hand = myHand().flat();
    await me.send('groupReq', {
      cardsGroups: [hand.slice(0, 6), hand.slice(6)].map((group) => ({
        cards: group,
        groupState: 'Invalid',
        valid: false,
      })),
    });
    const { running } = sandbox.games.get('Rummy');
    const { table, closeDeckCard, gameStatus } = running(me.player);
    assert.deepEqual([gameStatus, closeDeckCard], ['drawCard', turn.closeDeckCard]);
    const mine = table.players.find(({ playerId }) => playerId === 'PL1');
    assert.deepEqual(
      mine.cardGroups.map(({ cards: group }) => group.length),
      [6, 7],
    );
    assert.deepEqual(table.players.find(({ playerId }) => playerId === 'PL2').cardGroups, []);
  });

  test('a turn that finds the closed deck empty comes after the open pile is shuffled into it', async () => {
    await sitDown();
    while (!me.last('reshuffleCloseDeck')) {
      const turn = me.last('playerTurnRes');
      if (turn.playerId === 'PL1') {
        await me.send('drawReq', { card: turn.closeDeckCard, drawFrom: 'CloseCardCell' });
        await me.send('discardReq', { card: turn.closeDeckCard });
      } else advance(2);
    }
    const names = events();
    assert.equal(names[names.lastIndexOf('reshuffleCloseDeck') + 1], 'playerTurnRes');
    const { open, closed } = run('rummyTable');
    assert.deepEqual(open, [me.last('reshuffleCloseDeck').openDeckCard]);
    assert.ok(closed > 50);
  });

  test('what is not the hand is a fault, and what comes out of turn is refused', async () => {
    await sitDown();
    await me.send('discardReq', { card: myHand().flat()[0] });
    assert.equal(me.last('exception').message, 'Draw a card first');
    await me.send('groupReq', { cardsGroups: [{ cards: ['1,S,2'], groupState: 'Invalid', valid: false }] });
    assert.equal(sandbox.journal.faults.length, 1);
    sandbox.journal.faults.length = 0;
  });

  test('a table that the fee does not allow is refused, and one that nobody joins runs out', async () => {
    await me.send('joinTable', { tableTypeId: 'point-6-10' });
    assert.equal(me.last('exception').message, 'Insufficient Wallet Balance');
    await me.send('joinTable', { tableTypeId: 'point-2-0.25' });
    advance(30);
    assert.ok(me.last('matchingTimeout'));
    await me.send('joinTable', { tableTypeId: 'point-2-0.25' });
    assert.equal(me.last('matchingTime').gameStatus, 'waiting');
  });
});
