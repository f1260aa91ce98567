// Renders a sound recipe to a WAV file. Usage: synthesise.js <recipe.js> <output.wav>
//
// A recipe lies in a `sounds/` folder, is named after its audio key, and exports:
//   length   in seconds
//   level    the loudest sample, 0 to 1 (default 0.6)
//   room     how much reverberation is added, 0 to 1 (default 0.15)
//   loop     true for music: what rings past the end is folded into the start, so the loop has no seam
//   default  a function that plays on a Track, with the instruments of instruments.js

import { mkdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { instruments } from './instruments.js';

const SAMPLE_RATE = 32000;
const LOOP_TAIL_SECONDS = 4;
const SEMITONES_ABOVE_C = { C: 0, D: 2, E: 4, F: 5, G: 7, A: 9, B: 11 };

const toSamples = (seconds) => Math.round(seconds * SAMPLE_RATE);

function frequencyOf(note) {
  const [, letter, accidental, octave] = note.match(/^([A-G])([#b]?)(\d)$/) ?? [];
  if (!letter) throw new Error(`"${note}" is not a note`);
  const semitone = SEMITONES_ABOVE_C[letter] + ({ '#': 1, b: -1 }[accidental] ?? 0);
  return 440 * 2 ** (octave - 4 + (semitone - SEMITONES_ABOVE_C.A) / 12);
}

class Track {
  #seed = 1;

  constructor(seconds) {
    this.samples = new Float64Array(toSamples(seconds));
  }

  /** Seeded, so that a bundle's checksum changes only with its content. */
  random = () => (this.#seed = (this.#seed * 48271) % 2147483647) / 2147483647;

  /** Plays a note ("F#4") or a chord ("C4+E4+G4"). `hold` is the length of a held or blown sound. */
  play(instrument, notes, { at = 0, gain = 1, hold = 0.2 } = {}) {
    if (!instruments[instrument]) throw new Error(`"${instrument}" is not an instrument`);
    const start = toSamples(at);
    for (const frequency of notes.split('+').map(frequencyOf)) {
      const voice = instruments[instrument]({ frequency, hold, sampleRate: SAMPLE_RATE, random: this.random });
      const count = Math.min(toSamples(voice.length), this.samples.length - start);
      for (let index = 0; index < count; index++)
        this.samples[start + index] += gain * voice.sample(index / SAMPLE_RATE);
    }
  }

  /** Plays blank-separated notes or chords, one every `step` seconds; "." is a rest. */
  sequence(instrument, pattern, { step, at = 0, gain = 1, hold = step }) {
    for (const [index, notes] of pattern.trim().split(/\s+/).entries())
      if (notes !== '.') this.play(instrument, notes, { at: at + index * step, gain, hold });
  }
}

/** A small room: damped echoes of unrelated lengths, smeared by two all-pass filters. */
function addRoom(samples, amount) {
  const echoes = [0.0297, 0.0371, 0.0411, 0.0437];
  const feedback = 0.76;
  const brightness = 0.55;
  const wet = new Float64Array(samples.length);
  for (const delay of echoes.map(toSamples)) {
    const line = new Float64Array(delay);
    let damped = 0;
    for (let index = 0; index < samples.length; index++) {
      damped += brightness * (line[index % delay] - damped);
      line[index % delay] = samples[index] + feedback * damped;
      wet[index] += damped / echoes.length;
    }
  }
  for (const delay of [0.005, 0.0017].map(toSamples)) {
    const line = new Float64Array(delay);
    for (let index = 0; index < wet.length; index++) {
      const delayed = line[index % delay];
      line[index % delay] = wet[index] + 0.6 * delayed;
      wet[index] = delayed - 0.6 * line[index % delay];
    }
  }
  return samples.map((dry, index) => dry + amount * wet[index]);
}

function foldTail(samples, count) {
  return samples.slice(0, count).map((sample, index) => sample + (samples[count + index] ?? 0));
}

function fadeOut(samples) {
  const fade = samples.length / 5;
  return samples.map((sample, index) => sample * Math.min(1, (samples.length - 1 - index) / fade));
}

function toWav(samples, level) {
  const peak = samples.reduce((loudest, sample) => Math.max(loudest, Math.abs(sample)), 0);
  if (!(peak > 0)) throw new Error('the recipe makes no sound');
  const headerSize = 44;
  const wav = Buffer.alloc(headerSize + 2 * samples.length);
  wav.write('RIFF', 0);
  wav.writeUInt32LE(wav.length - 8, 4);
  wav.write('WAVEfmt ', 8);
  wav.writeUInt32LE(16, 16); // size of the format chunk
  wav.writeUInt16LE(1, 20); // PCM
  wav.writeUInt16LE(1, 22); // channels
  wav.writeUInt32LE(SAMPLE_RATE, 24);
  wav.writeUInt32LE(2 * SAMPLE_RATE, 28); // bytes a second
  wav.writeUInt16LE(2, 32); // bytes a frame
  wav.writeUInt16LE(16, 34); // bits a sample
  wav.write('data', 36);
  wav.writeUInt32LE(2 * samples.length, 40);
  samples.forEach((sample, index) =>
    wav.writeInt16LE(Math.round((32767 * level * sample) / peak), headerSize + 2 * index),
  );
  return wav;
}

const [recipeFile, outputFile] = process.argv.slice(2);
const { default: compose, length, level = 0.6, room = 0.15, loop = false } = await import(pathToFileURL(recipeFile));
const track = new Track(loop ? length + LOOP_TAIL_SECONDS : length);
compose(track);
const samples = addRoom(track.samples, room);
mkdirSync(path.dirname(outputFile), { recursive: true });
writeFileSync(outputFile, toWav(loop ? foldTail(samples, toSamples(length)) : fadeOut(samples), level));
