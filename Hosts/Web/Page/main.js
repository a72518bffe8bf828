// Loads the game and joins it to the page.

import { FrameLoop } from './loop.js';
import loadEngine from './pigment.js';
import { listenToPointer } from './pointer.js';
import { Screen } from './screen.js';
import { Sound } from './sound.js';
import * as storage from './storage.js';

export async function start() {
  const canvas = document.querySelector('canvas');
  const [engine, screen] = await Promise.all([loadEngine(), Screen.load(canvas)]);
  const sound = new Sound();
  const game = new engine.Game(screen, sound, storage, Math.floor(Math.random() * 2 ** 32));

  const notice = document.getElementById('unsaved');
  const loop = new FrameLoop(game, () => (notice.hidden = !game.isUnsaved()));

  // A resized canvas is blank, so it is drawn at once. The first call makes the first picture.
  canvas.hidden = false;
  screen.watch(() => {
    game.repaintAll();
    loop.runNow();
  });
  listenToPointer(canvas, (kind, x, y, finger, wheel) => {
    game.push(engine.Pointer[kind], x, y, finger, wheel);
    loop.schedule();
  });
  sound.loadEffects(['button.wav', 'dab.wav', 'refusal.wav']);
}
