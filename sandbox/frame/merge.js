const isObject = (value) => typeof value === 'object' && value !== null && !Array.isArray(value);

/** A copy of `base` with `patch` laid over it: objects merge key by key, anything else is replaced. */
export function merged(base, patch) {
  if (!isObject(base) || !isObject(patch)) return patch;
  const changes = Object.entries(patch).map(([key, value]) => [key, merged(base[key], value)]);
  return { ...base, ...Object.fromEntries(changes) };
}
