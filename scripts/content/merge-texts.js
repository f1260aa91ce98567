// Merges the features' texts.json files into one flat table for each game and language.
// Usage: merge-texts.js <source folder> <output folder> <texts.json, relative to the source folder>...

import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';

const LANGUAGES = { en: 'english', hi: 'hindi' };
const APPLICATION_TABLE = 'ox';
const TABLE_OF_GAME_FOLDER = {
  common: APPLICATION_TABLE,
  ludo: 'kdo',
  tresko: 'qx',
  callbreak: 'cb',
  megatournament: 'ml',
  rummy: 'myo',
  jinsor: 'jns',
  snakesandladders: 'snl',
  handcricket: 'hc',
};

function tableOf(file) {
  const game = file.match(/^games\/([^/]+)\//)?.[1];
  const table = game ? TABLE_OF_GAME_FOLDER[game] : APPLICATION_TABLE;
  if (!table) throw new Error(`the game "${game}" has no table of texts`);
  return table;
}

/** The keys as they are written: JSON.parse would silently keep only the last of a repeated one. */
function writtenKeys(json) {
  const strings = json.matchAll(/("(?:[^"\\]|\\.)*")(\s*:\s*\{)?/g);
  return [...strings].filter((match) => match[2]).map((match) => JSON.parse(match[1]));
}

function readEntries(sourceFolder, file) {
  const json = readFileSync(path.join(sourceFolder, file), 'utf8');
  const texts = JSON.parse(json);
  for (const [key, translations] of Object.entries(texts)) {
    const lacking = Object.keys(LANGUAGES).find(
      (code) => typeof translations?.[code] !== 'string' || !translations[code],
    );
    if (lacking) throw new Error(`${key} has no "${lacking}" text`);
  }
  return writtenKeys(json).map((key) => ({ key, file, table: tableOf(file), translations: texts[key] }));
}

/** Two games are never loaded together, so only they may share a key. */
const clash = (a, b) => a.table === b.table || a.table === APPLICATION_TABLE || b.table === APPLICATION_TABLE;

function collect(sourceFolder, files) {
  const byKey = new Map();
  const errors = [];
  for (const file of files) {
    try {
      for (const entry of readEntries(sourceFolder, file)) {
        const others = byKey.get(entry.key) ?? [];
        const earlier = others.find((other) => clash(other, entry));
        if (earlier) errors.push(`${file}: error: ${entry.key} is already defined in ${earlier.file}`);
        byKey.set(entry.key, [...others, entry]);
      }
    } catch (error) {
      errors.push(`${file}: error: ${error.message}`);
    }
  }
  return { entries: [...byKey.values()].flat(), errors };
}

/** Writes the tables and returns their file names. */
function writeTables(outputFolder, entries) {
  return [...new Set(entries.map((entry) => entry.table))].flatMap((table) =>
    Object.entries(LANGUAGES).map(([code, language]) => {
      const texts = entries
        .filter((entry) => entry.table === table)
        .map((entry) => [entry.key, entry.translations[code]]);
      const name = `${table}-${language}.json`;
      writeFileSync(path.join(outputFolder, name), JSON.stringify(Object.fromEntries(texts), null, 1));
      return name;
    }),
  );
}

const [sourceFolder, outputFolder, ...files] = process.argv.slice(2);
const { entries, errors } = collect(sourceFolder, files);
if (errors.length > 0) {
  console.error(errors.join('\n'));
  process.exit(1);
}
mkdirSync(outputFolder, { recursive: true });
const resources = writeTables(outputFolder, entries).map((name) => `<file>${name}</file>`);
writeFileSync(
  path.join(outputFolder, 'texts.qrc'),
  `<RCC><qresource prefix="/Jsons">${resources.join('')}</qresource></RCC>\n`,
);
