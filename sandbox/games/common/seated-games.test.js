import assert from 'node:assert/strict';
import { test } from 'node:test';
import { Refusal } from '../../frame/errors.js';
import { addRulesPages, seatedConfiguration } from './seated-games.js';

const HOW_TO_PLAY = { en: ['How to play', 'Roll.'], hi: ['कैसे खेलें', 'फेंकें।'] };

test('a seated game names a rules page in each language, and serves it', () => {
  const document = seatedConfiguration('http://127.0.0.1:9', {
    path: 'dice',
    howToPlay: HOW_TO_PLAY,
    messages: ['Hello!'],
    tables: [{ tableTypeId: 'd-10' }],
    board: { snakes: [] },
  });
  assert.deepEqual(
    document.learnings.map(({ title, url }) => [title, url]),
    [
      ['How to play', 'http://127.0.0.1:9/pages/dice/rules/en'],
      ['कैसे खेलें', 'http://127.0.0.1:9/pages/dice/rules/hi'],
    ],
  );
  assert.deepEqual(Object.keys(document).slice(-4), ['tables', 'board', 'features', 'assets']);

  const routes = new Map();
  addRulesPages({ get: (path, handler) => routes.set(path, handler) }, 'dice', HOW_TO_PLAY);
  const page = routes.get('/pages/dice/rules/:language');
  assert.match(JSON.stringify(page({ params: { language: 'hi' } })), /कैसे खेलें/);
  assert.throws(() => page({ params: { language: 'fr' } }), Refusal);
  assert.throws(() => page({ params: { language: 'constructor' } }), Refusal);
});
