import assert from 'node:assert/strict';
import { afterEach, beforeEach, describe, test } from 'node:test';
import { startSandbox } from '../../frame/sandbox.js';
import { Client } from '../common/test-client.js';
import { DECK, deal, legalCards, roundScore, scoreText, trickWinner } from './rules.js';

const SHARED_EVENTS = ['serverTime', 'reconnectGame', 'onlineUserCountRes'];
const plays = (...cards) => cards.map((card, index) => ({ seat: `PL${index + 1}`, card }));

describe('the rules', () => {
  test('the suit led must be followed, else a trump played, else anything', () => {
    const hand = ['S,3', 'H,9', 'H,14', 'D,2'];
    for (const [trick, expected] of [
      [[], hand],
      [['H,5'], ['H,9', 'H,14']],
      [['C,5'], ['S,3']],
      [['S,10', 'H,2'], ['S,3']],
    ]) {
      assert.deepEqual(legalCards(hand, plays(...trick)), expected, trick.join(' '));
    }
    assert.deepEqual(legalCards(['H,9', 'D,2'], plays('C,5')), ['H,9', 'D,2']);
  });

  test('the highest trump takes the trick, else the highest card of the suit led', () => {
    for (const [trick, winner] of [
      [['H,5', 'H,14', 'D,14', 'H,2'], 'PL2'],
      [['H,5', 'S,2', 'H,14', 'S,3'], 'PL4'],
      [['D,9', 'C,14', 'H,14', 'D,10'], 'PL4'],
      [['S,4', 'S,14', 'S,13', 'H,14'], 'PL2'],
    ]) {
      assert.equal(trickWinner(plays(...trick)).seat, winner, trick.join(' '));
    }
  });

  test('a bid made scores a tenth for each trick over it, and a bid missed costs the bid', () => {
    const scores = [
      [3, 3],
      [3, 5],
      [4, 3],
      [8, 0],
    ].map(([bid, tricks]) => scoreText(roundScore(bid, tricks)));
    assert.deepEqual(scores, ['3', '3.2', '-4', '-8']);
  });

  test('each seat is dealt thirteen sorted cards of the one deck', () => {
    const hands = deal([...DECK].reverse(), 'PL2');
    assert.deepEqual(Object.values(hands).flat().sort(), [...DECK].sort());
    assert.deepEqual(hands.PL3.slice(0, 4), ['S,5', 'S,9', 'S,13', 'H,4']);
  });
});

describe('over the wire', () => {
  let sandbox;
  let me;
  const run = (action, args) => sandbox.control.run(action, args);
  const advance = (seconds) => run('advance', { seconds });
  const money = ({ player: { balances } }) => (balances.main + balances.win) / 100;
  /** The game's own events that left, which reach the one player at the table. */
  const gameEvents = () =>
    sandbox.journal.sent
      .filter(({ channel, name }) => channel === 'Callbreak' && !SHARED_EVENTS.includes(name))
      .map(({ name }) => name);

  beforeEach(async () => {
    sandbox = await startSandbox({ manualClock: true });
    run('callbreakSetup', { seat: 'PL2', dealer: 'PL4' });
    me = await Client.connect(sandbox, 'Callbreak');
  });
  afterEach(() => {
    sandbox.close();
    assert.deepEqual(sandbox.journal.faults, []);
  });

  /** Plays the player's own turns with the first card offered until the game is over, or `until` holds. */
  async function playOn(client = me, until = () => false) {
    const look = () => run('callbreakTable', { mobileNo: client.player.profile.mobileNumber.number });
    for (let table = look(); table.status !== 'gameEnd' && !until(table); table = look()) {
      if (table.turn !== table.mySeat) advance(0.5);
      else if (table.status === 'handBid') await client.send('handBid', { hand: 2 });
      else await client.send('throwCard', { card: table.playable[0] });
    }
  }

  test('a game goes through its rounds in order, and is paid and recorded', async () => {
    await me.send('joinTable', { tableTypeId: 'callbreak-10' });
    assert.equal(money(me), 740);
    await playOn();

    const events = gameEvents();
    const at = (name, from = 0) => events.indexOf(name, from);
    assert.deepEqual(events.slice(0, 4), ['joinTableRes', 'playerJoined', 'playerJoined', 'playerJoined']);
    assert.deepEqual(events.slice(4, 9), ['roundStarted', 'dealCards', 'handBidTurn', 'handBidRes', 'handBidTurn']);
    const trick = events.slice(at('playerTurnRes'), at('handEnded') + 1);
    assert.equal(trick.join(), [...Array(4).fill('playerTurnRes,throwCardRes'), 'handEnded'].join());
    assert.equal(events.filter((name) => name === 'handEnded').length, 3 * 13);
    assert.deepEqual(events.slice(-3), ['roundEnded', 'scoreboardRes', 'gameEnded']);
    assert.equal(events.filter((name) => name === 'roundStarted').length, 3);

    const { tableId, players } = me.last('gameEnded');
    const mine = players.find(({ playerId }) => playerId === 'PL2');
    const { scoreboard } = me.last('scoreboardRes');
    assert.ok(scoreboard.every(({ scores }) => scores.length === 3));
    assert.equal(mine.totalScore, scoreboard[1].totalScore);
    assert.equal(money(me), 740 + Number(mine.winAmount));
    const [row] = (await me.rest('GET', '/history/callbreak?skip=0&limit=5')).history;
    assert.deepEqual([row.tableId, row.outcome, row.active], [tableId, mine.isWinner ? 'won' : 'lost', true]);
    assert.deepEqual((await me.rest('GET', `/history/callbreak/scoreboard?tableId=${tableId}`)).scoreboard, scoreboard);
  });

  test('a turn that runs out is played by the server, which says which cards were playable', async () => {
    run('callbreakSetup', { rounds: 1 });
    await me.send('joinTable', { tableTypeId: 'callbreak-5' });
    await playOn(me, (table) => table.status === 'playing' && table.turn === 'PL2');
    const { cards, timeout } = me.last('playerTurnRes');
    assert.deepEqual(cards, run('callbreakTable').playable);
    advance((Date.parse(timeout) - sandbox.clock.now()) / 1000);
    assert.deepEqual(me.last('throwCardRes'), { ...me.last('throwCardRes'), playerId: 'PL2', card: cards[0] });
    assert.equal(me.last('handBidRes').hand, 2);
  });

  test('a player who comes back finds the hand, the trick and the playable cards', async () => {
    await me.send('joinTable', { tableTypeId: 'callbreak-5' });
    await playOn(me, (table) => table.status === 'playing' && table.turn === 'PL2' && table.trick.length > 0);
    const state = run('callbreakTable');
    const { isReconnected, table, cards, playablecards } = (await Client.connect(sandbox, 'Callbreak')).last(
      'reconnectGame',
    );
    assert.ok(isReconnected);
    assert.deepEqual([table.gameStatus, table.currentTurn, table.myPlayerId], ['playing', 'PL2', 'PL2']);
    assert.deepEqual([cards, playablecards], [state.hands.PL2, state.playable]);
    const onTable = table.players.filter(({ currentCard }) => currentCard).map(({ currentCard }) => currentCard);
    assert.deepEqual(onTable.sort(), state.trick.map(({ card }) => card).sort());
    assert.ok(table.players.every(({ cards: theirs }) => theirs.length === 0));
  });

  test('out of turn is refused, and a card that may not be played is a fault', async () => {
    await me.send('joinTable', { tableTypeId: 'callbreak-5' });
    await me.send('throwCard', { card: 'S,14' });
    assert.deepEqual([me.last('exception').cause, me.last('exception').code], ['throwCard', 400]);

    await playOn(me, (table) => table.status === 'playing' && table.turn === 'PL2' && table.trick.length > 0);
    const { hands, playable } = run('callbreakTable');
    const illegal = hands.PL2.find((card) => !playable.includes(card));
    if (illegal) {
      await me.send('throwCard', { card: illegal });
      assert.match(run('faults').join(), /may not play/);
    }
  });

  test('joins may be refused first, and a search that runs out pays the fee back', async () => {
    run('callbreakSetup', { refuseJoins: 2 });
    for (let tries = 0; tries < 3; tries++) await me.send('joinTable', { tableTypeId: 'callbreak-200' });
    assert.deepEqual(
      sandbox.journal.sent.filter(({ name }) => name === 'joinTableRes').map(({ body }) => body.accepted),
      [false, false, true],
    );
    assert.equal(money(me), 550);
    advance(30);
    assert.equal(me.last('matchingTimeoutRes').tableId, me.last('joinTableRes').table.tableId);
    assert.equal(money(me), 750);
  });

  test('a leaver is refunded while matching, and played for by the server afterwards', async () => {
    run('callbreakSetup', { botsAfter: 10 });
    const other = await Client.connect(sandbox, 'Callbreak', '9111111111');
    await me.send('joinTable', { tableTypeId: 'callbreak-10' });
    await other.send('joinTable', { tableTypeId: 'callbreak-10' });
    assert.equal(me.last('playerJoined').player.playerId, 'PL1');
    await other.send('leaveTable');
    assert.deepEqual([money(other), me.last('playerLeftTable').playerId], [750, 'PL1']);

    await other.send('joinTable', { tableTypeId: 'callbreak-10' });
    advance(12);
    await me.send('leaveTable');
    assert.equal(me.last('leftTableRes').accepted, true);
    const [row] = (await me.rest('GET', '/history/callbreak?skip=0&limit=5')).history;
    assert.deepEqual([row.active, row.outcome, row.winLoseAmount], [false, 'lost', -10]);
    const { tableId } = me.last('leftTableRes');
    const ongoing = await me.rest('GET', `/history/callbreak/scoreboard?tableId=${tableId}`);
    assert.deepEqual(
      [ongoing.statusCode, ongoing.message],
      [400, 'Game is still ongoing please check leaderboard after sometime'],
    );
    assert.equal((await me.rest('GET', '/history/callbreak/scoreboard?tableId=NOSUCH')).statusCode, 404);

    await playOn(other);
    assert.ok(other.last('gameEnded').players.length === 4);
  });
});
