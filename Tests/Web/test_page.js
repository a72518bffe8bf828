// Plays the built page by touch. Usage: node test_page.js SITE SCREENSHOT_DIR

import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';
import { startBrowser } from './phone.js';

const [site, screenshots] = process.argv.slice(2);

const LOGO = [0, 470];
const TITLE = [0, 60];
const START = [0, -200];
const ACHIEVEMENTS = [0, -410];
const SETTINGS = [0, -600];
const MUSIC_SWITCH = [0, -220];
const TOP_RIGHT = [420, 840];
const BACK = [-420, 840];
const LEVEL_1 = [-300, 300];
const LEVEL_2 = [0, 300];
const PAINT = [0, -300];
const CENTRE = [0, 0];
const NEXT_LEVEL = [-400, -630];
const MARGIN = [-530, 0];
const [RED, BLUE, INK] = ['#e50b21', '#0991e5', '#161616'];
const CLIPS = 4;

const shoot = (phone, name) => phone.page.screenshot({ path: join(screenshots, `${name}.png`) });

async function waitForColour(phone, place, colour) {
  for (let tries = 0; tries < 300 && (await phone.colourAt(place)) !== colour; ++tries) {
    await phone.page.waitForTimeout(50);
  }
  assert.equal(await phone.colourAt(place), colour);
}

async function winLevel1(phone) {
  await phone.tap(START, LEVEL_1, PAINT, CENTRE);
  await waitForColour(phone, NEXT_LEVEL, RED);
}

const stories = {
  async 'the main screen shows its text, its logo and a tinted icon'(phone) {
    await phone.open();
    await shoot(phone, 'main');
    for (const [what, place, colour] of [
      ['the bold title', TITLE, INK],
      ['a caption', SETTINGS, INK],
      ['the logo', LOGO, RED],
      ['the sun, whose sprite is white', TOP_RIGHT, INK],
    ]) {
      assert.ok((await phone.coloursAround(place)).includes(colour), what);
    }
  },

  async 'a win outlasts a reload'(phone) {
    await phone.open();
    await winLevel1(phone);
    await shoot(phone, 'win');
    assert.equal(await phone.stored('Level_Unlock_classic'), '2');
    assert.equal(await phone.stored('Set'), '"classic"');
    await phone.open();
    await phone.tap(START, LEVEL_2);
    assert.equal(await phone.colourAt([0, 300]), BLUE);
  },

  async 'a second tab sees the progress of the first'(phone) {
    const other = await phone.secondTab();
    await other.open();
    await phone.page.bringToFront();
    await phone.open();
    await winLevel1(phone);
    await other.page.bringToFront();
    await other.tap(START, LEVEL_2);
    assert.equal(await other.colourAt([0, 300]), BLUE);
  },

  async 'malformed and wrongly typed items read as the defaults'(phone) {
    await phone.open();
    for (const item of ['{', '"9"', '9.5', '4294967305', '[9]']) {
      await phone.page.evaluate(
        (text) => (localStorage['pigment/Level_Unlock_classic'] = text),
        item,
      );
      await phone.tap(START, LEVEL_2);
      assert.equal(await phone.stored('Level_Num'), null, item);
      await phone.tap(BACK);
    }
  },

  async 'the list scrolls under a finger and a wheel, and the page then rests'(phone) {
    await phone.open();
    await phone.page.evaluate(() => (localStorage['pigment/Level_Unlock_classic'] = '6'));
    await phone.tap(ACHIEVEMENTS);
    const firstRow = [400, 610];
    assert.equal(await phone.colourAt(firstRow), '#ffffff');
    await shoot(phone, 'achievements');
    await phone.swipeUp([0, -700], 1200);
    assert.notEqual(await phone.colourAt(firstRow), '#ffffff');
    await phone.page.mouse.move(200, 400);
    await phone.page.mouse.wheel(0, -2000);
    await waitForColour(phone, firstRow, '#ffffff');

    await phone.rest();
    const frames = await phone.page.evaluate(() => probe.frames.length);
    await phone.page.mouse.move(100, 100, { steps: 5 });
    await phone.page.waitForTimeout(500);
    assert.equal(await phone.page.evaluate(() => probe.frames.length), frames);
  },

  async 'the theme switches, and holds while the page loads'(phone) {
    await phone.open();
    const { x, y } = phone.toPage(TOP_RIGHT);
    await phone.page.mouse.click(x, y);
    await waitForColour(phone, MARGIN, '#000000');
    await shoot(phone, 'dark');

    await phone.page.route('**/pigment.wasm', () => {});
    await phone.page.reload({ waitUntil: 'domcontentloaded' });
    assert.ok(await phone.page.locator('#loading').isVisible());
    const background = () => getComputedStyle(document.documentElement).backgroundColor;
    assert.equal(await phone.page.evaluate(background), 'rgb(0, 0, 0)');
  },

  async 'a rotation in mid-level keeps the game, and keeps it sharp'(phone) {
    await phone.open();
    await phone.tap(START, LEVEL_1, PAINT);
    await phone.page.setViewportSize({ width: 844, height: 390 });
    await phone.until(() => document.querySelector('canvas').width === 844 * 3);
    await shoot(phone, 'rotated');
    await phone.tap(CENTRE);
    await waitForColour(phone, NEXT_LEVEL, RED);
  },

  async 'a cancelled touch is no tap, and one never released does not block later ones'(phone) {
    await phone.open();
    const touch = await phone.finger();
    await touch('touchStart', TOP_RIGHT);
    await touch('touchCancel');
    await phone.rest();
    assert.equal(await phone.stored('Setting_Dark'), null);

    await phone.page.dispatchEvent('canvas', 'pointerdown', {
      pointerId: 77,
      pointerType: 'touch',
    });
    await phone.tap(TOP_RIGHT);
    assert.equal(await phone.stored('Setting_Dark'), '1');
  },

  async 'with storage blocked, play goes on and the page says so'(phone) {
    await phone.page.addInitScript(() => {
      Object.defineProperty(window, 'localStorage', {
        get() {
          throw new DOMException('denied', 'SecurityError');
        },
      });
    });
    await phone.open();
    await winLevel1(phone);
    await phone.tap(NEXT_LEVEL);
    assert.equal(await phone.colourAt([0, 300]), BLUE);
    assert.ok(await phone.page.locator('#unsaved').isVisible());
    await shoot(phone, 'blocked');
  },

  async 'with storage full, a win is stored once there is room'(phone) {
    await phone.open();
    await phone.page.evaluate(() => {
      for (let size = 2 ** 23; size >= 1; size /= 2) {
        try {
          localStorage.filler = (localStorage.filler ?? '') + 'x'.repeat(size);
        } catch {
          // Too much; try half of it.
        }
      }
    });
    await winLevel1(phone);
    assert.ok(await phone.page.locator('#unsaved').isVisible());
    await phone.page.evaluate(() => localStorage.removeItem('filler'));
    await phone.page.locator('#unsaved').waitFor({ state: 'hidden' });
    assert.equal(await phone.stored('Level_Unlock_classic'), '2');
  },

  async 'sound starts at the first touch, pauses while hidden and obeys its switch'(phone) {
    await phone.open();
    await phone.until((clips) => probe.decoded === clips, CLIPS);
    assert.deepEqual(await phone.page.evaluate(() => probe.sounds), []);
    await phone.tap(MARGIN);
    await phone.until(() => probe.audio?.state === 'running');
    await phone.tap(SETTINGS);
    assert.deepEqual(await phone.page.evaluate(() => probe.sounds), ['music', 'effect']);

    for (const hidden of [true, false]) {
      await phone.page.evaluate((value) => {
        Object.defineProperty(document, 'hidden', { value, configurable: true });
        document.dispatchEvent(new Event('visibilitychange'));
      }, hidden);
      await phone.until((state) => probe.audio.state === state, hidden ? 'suspended' : 'running');
    }

    await phone.until(() => !probe.isSilent());
    await phone.tap(MUSIC_SWITCH);
    await phone.until(() => probe.isSilent());
  },

  async 'a file that fails to load gives a message, unless it is only sound'(phone) {
    for (const file of ['pigment.wasm', 'screen.js', 'Bold.ttf']) {
      await phone.page.route(`**/${file}`, (route) => route.abort());
      await phone.open();
      assert.ok(await phone.page.locator('#failure').isVisible(), file);
      await phone.page.unroute(`**/${file}`);
    }
    for (const fail of [(route) => route.abort(), (route) => route.fulfill({ status: 503 })]) {
      await phone.page.route(/\.(wav|flac)$/, fail);
      await phone.open();
      await winLevel1(phone);
      await phone.page.unrouteAll();
      await phone.tap(MARGIN);
      await phone.until(() => probe.sounds.includes('music'));
    }
    phone.complaints = []; // The browser reports each failed request.
  },
};

test('the page', async (suite) => {
  const browser = await startBrowser(site);
  suite.after(() => browser.close());
  for (const [name, story] of Object.entries(stories)) {
    await suite.test(name, async (each) => {
      const phone = await browser.newPhone();
      each.after(() => phone.page.context().close());
      await story(phone);
      assert.deepEqual(phone.complaints, []);
    });
  }
});
