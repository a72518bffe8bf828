// Measures the page as a slow phone would meet it. Usage: node page.mjs SITE

import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { startBrowser } from '../Tests/Web/phone.js';

const site = process.argv[2];

const files = readdirSync(site);
const isSound = (file) => /\.(wav|flac)$/.test(file);
const kilobytes = (names) =>
  Math.round(
    names.reduce((sum, name) => sum + gzipSync(readFileSync(join(site, name))).length, 0) / 1000,
  );
console.log('The page, gzipped (to reach: 400 KB before the first picture)');
console.log(`  ${kilobytes(files.filter((file) => !isSound(file)))} KB before the first picture`);
console.log(`  ${kilobytes(files.filter(isSound))} KB of sound after it`);

const browser = await startBrowser(site);
const phone = await browser.newPhone();
await phone.page.addInitScript(() => (localStorage['pigment/Setting_GreyLine'] = '1'));
await phone.open();
const gameName = [0, 60];
const heart = [390, 60];
await phone.tap(gameName, gameName, gameName);
const tools = await phone.page.context().newCDPSession(phone.page);
await tools.send('Emulation.setCPUThrottlingRate', { rate: 4 });
await phone.page.evaluate(() => (probe.frames = []));
await phone.tap(heart);

// The frames before the reveal handle the tap and open the level.
const frames = await phone.page.evaluate(() => probe.frames);
const opening = frames.slice(0, 4).reduce((a, b) => (b.work > a.work ? b : a));
const reveal = frames.slice(frames.indexOf(opening) + 1);
const seconds = (reveal.at(-1).time - reveal[0].time) / 1000;
const work = reveal.map((frame) => frame.work).sort((a, b) => a - b);
console.log(
  'A 9x9 reveal at 390x844, pixel ratio 3, CPU slowed four times (to reach: 60 a second)',
);
console.log(
  `  ${((reveal.length - 1) / seconds).toFixed(1)} frames a second over ${reveal.length} frames`,
);
console.log(
  `  script time a frame: median ${work[work.length >> 1].toFixed(1)} ms, worst ${work.at(-1).toFixed(1)} ms`,
);
console.log(`  script time to open the level: ${opening.work.toFixed(1)} ms`);
await browser.close();
