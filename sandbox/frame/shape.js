import { Malformed } from './errors.js';

// A shape is one of:
//   { key: shape }   an object with exactly these keys, apart from those that are optional()
//   [shape]          a list
//   /pattern/        a text that matches
//   one of the checks below

const isObject = (value) => typeof value === 'object' && value !== null && !Array.isArray(value);

/** A shape of your own: `satisfying('an even number', (n) => n % 2 === 0)`. */
export const satisfying = (description, holds) => (value, path) => {
  if (!holds(value)) throw new Malformed(`${path} must be ${description}, not ${JSON.stringify(value) ?? 'absent'}`);
};

export const anything = () => {};
/** A socket request that carries the empty text. */
export const nothing = satisfying('empty', (value) => value === undefined);
export const text = satisfying('a text', (value) => typeof value === 'string');
export const filledText = satisfying('a text that is not empty', (value) => typeof value === 'string' && value !== '');
export const boolean = satisfying('true or false', (value) => typeof value === 'boolean');
export const number = satisfying('a number', Number.isFinite);
export const integer = satisfying('a whole number', Number.isInteger);
export const digits = /^\d+$/;
export const decimalText = /^\d+(\.\d+)?$/;
/** The query of every paged list. */
export const paging = { skip: digits, limit: digits };

export const oneOf = (...choices) => satisfying(`one of ${JSON.stringify(choices)}`, (v) => choices.includes(v));
/** May be null, but must be there. */
export const nullable = (shape) => (value, path) => value === null || check(value, shape, path);
/** May be left out. */
export const optional = (shape) => (value, path) => value === undefined || check(value, shape, path);

/** Throws `Malformed`, naming the first place where `value` departs from `shape`. */
export function check(value, shape, path) {
  if (typeof shape === 'function') {
    shape(value, path);
  } else if (shape instanceof RegExp) {
    satisfying(`a text like ${shape}`, (v) => typeof v === 'string' && shape.test(v))(value, path);
  } else if (Array.isArray(shape)) {
    satisfying('a list', Array.isArray)(value, path);
    value.forEach((item, index) => check(item, shape[0], `${path}/${index}`));
  } else {
    satisfying('an object', isObject)(value, path);
    const unknown = Object.keys(value).find((key) => !Object.hasOwn(shape, key));
    if (unknown !== undefined) throw new Malformed(`${path}/${unknown} is not expected`);
    for (const [key, inner] of Object.entries(shape)) check(value[key], inner, `${path}/${key}`);
  }
}

export function parseJson(source, path) {
  try {
    return JSON.parse(source);
  } catch {
    throw new Malformed(`${path} is not JSON: ${JSON.stringify(source)}`);
  }
}
