// Progress in localStorage: one item for each key, with its value as JSON.

const PREFIX = 'pigment/';

// What each item held when it could last be read or written.
const lastSeen = new Map();

function readItem(key) {
  try {
    lastSeen.set(key, localStorage.getItem(PREFIX + key));
  } catch {
    // Storage is blocked.
  }
  return lastSeen.get(key) ?? null;
}

// A 32-bit integer or a string; null for anything else.
export function read(key) {
  try {
    const value = JSON.parse(readItem(key));
    return typeof value === 'string' || (typeof value === 'number' && value === (value | 0))
      ? value
      : null;
  } catch {
    return null;
  }
}

// Writes all of the items or none. False if storage is blocked or full.
export function writeAll(items) {
  const written = [];
  try {
    for (const [key, value] of Object.entries(items)) {
      const before = readItem(key);
      localStorage.setItem(PREFIX + key, JSON.stringify(value));
      written.unshift([key, before]);
    }
  } catch {
    for (const [key, before] of written) {
      if (before === null) localStorage.removeItem(PREFIX + key);
      else localStorage.setItem(PREFIX + key, before);
    }
    return false;
  }
  for (const [key] of written) readItem(key);
  return true;
}
