// The built page in Chromium, dressed up as a phone. Places are in canvas units.

import { existsSync } from 'node:fs';
import { readFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import { delimiter, extname, join } from 'node:path';
import { chromium } from 'playwright-core';

const SUB_PATH = '/some/folder/';
const TYPES = {
  '.html': 'text/html',
  '.js': 'text/javascript',
  '.svg': 'image/svg+xml',
  '.wasm': 'application/wasm',
};

// A plain static host, with the site under a sub-path.
async function serve(site) {
  const server = createServer(async (request, response) => {
    const name = request.url.replace(SUB_PATH, '') || 'index.html';
    const body = name.includes('/') ? null : await readFile(join(site, name)).catch(() => null);
    const type = TYPES[extname(name)] ?? 'application/octet-stream';
    response.writeHead(body ? 200 : 404, { 'Content-Type': type }).end(body);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return server;
}

export async function startBrowser(site) {
  const server = await serve(site);
  const onPath = process.env.PATH.split(delimiter).map((folder) => join(folder, 'chromium'));
  const browser = await chromium.launch({ executablePath: onPath.find(existsSync) });
  const url = `http://127.0.0.1:${server.address().port}${SUB_PATH}`;
  return {
    async newPhone() {
      const context = await browser.newContext({
        viewport: { width: 390, height: 844 },
        deviceScaleFactor: 3,
        isMobile: true,
        hasTouch: true,
      });
      await context.addInitScript(plantProbes);
      return new Phone(await context.newPage(), url);
    },
    async close() {
      await browser.close();
      server.close();
    },
  };
}

// Runs in the page, before the game.
function plantProbes() {
  const probe = (window.probe = { pending: 0, frames: [], decoded: 0, sounds: [], audio: null });
  const request = requestAnimationFrame;
  window.requestAnimationFrame = (callback) => {
    ++probe.pending;
    return request((time) => {
      const start = performance.now();
      callback(time);
      probe.frames.push({ time, work: performance.now() - start });
      --probe.pending;
    });
  };
  const { start } = AudioBufferSourceNode.prototype;
  AudioBufferSourceNode.prototype.start = function () {
    probe.audio = this.context;
    probe.sounds.push(this.loop ? 'music' : 'effect');
    start.call(this);
  };
  const { decodeAudioData } = BaseAudioContext.prototype;
  BaseAudioContext.prototype.decodeAudioData = function (bytes) {
    return decodeAudioData.call(this, bytes).finally(() => ++probe.decoded);
  };

  // Listens to all that goes to the loudspeaker, and keeps the last 0.7 s or so.
  let ear = null;
  const { connect } = AudioNode.prototype;
  AudioNode.prototype.connect = function (target) {
    ear ??= new AnalyserNode(this.context, { fftSize: 32768 });
    if (target === this.context.destination) connect.call(this, ear);
    return connect.call(this, target);
  };
  probe.isSilent = () => {
    const samples = new Float32Array(32768);
    ear?.getFloatTimeDomainData(samples);
    return samples.every((sample) => sample === 0);
  };
}

class Phone {
  constructor(page, url) {
    this.page = page;
    this.url = url;
    this.complaints = [];
    page.on('pageerror', (error) => this.complaints.push(error.message));
    page.on('console', (line) => line.type() === 'error' && this.complaints.push(line.text()));
    page.on('request', (request) => {
      if (!request.url().startsWith(url)) this.complaints.push(`asked for ${request.url()}`);
    });
  }

  async secondTab() {
    return new Phone(await this.page.context().newPage(), this.url);
  }

  async open() {
    await this.page.goto(this.url);
    await this.page.locator('#loading').waitFor({ state: 'detached' });
    await this.rest();
  }

  until(condition, argument) {
    return this.page.waitForFunction(condition, argument, { polling: 20 });
  }

  // Until the page has no animation frame on order.
  rest() {
    return this.until(() => probe.pending === 0);
  }

  toPage([x, y]) {
    const { width, height } = this.page.viewportSize();
    const scale = Math.min(width / 1080, height / 1920);
    return { x: width / 2 + x * scale, y: height / 2 - y * scale };
  }

  async tap(...places) {
    for (const place of places) {
      const { x, y } = this.toPage(place);
      await this.page.touchscreen.tap(x, y);
      await this.rest();
    }
  }

  // Returns a function that sends one raw touch event.
  async finger() {
    const input = await this.page.context().newCDPSession(this.page);
    return (type, ...places) =>
      input.send('Input.dispatchTouchEvent', {
        type,
        touchPoints: places.map((p) => this.toPage(p)),
      });
  }

  async swipeUp([x, y], distance) {
    const touch = await this.finger();
    await touch('touchStart', [x, y]);
    for (let step = 1; step <= 10; ++step)
      await touch('touchMove', [x, y + (distance * step) / 10]);
    await touch('touchEnd');
    await this.rest();
  }

  // Those in a square of `side` device pixels, each as "#rrggbb".
  coloursAround(place, side = 100) {
    const read = ({ x, y, side }) => {
      const [left, top] = [x, y].map((at) => at * devicePixelRatio - (side - 1) / 2);
      const context = document.querySelector('canvas').getContext('2d');
      const { data } = context.getImageData(left, top, side, side);
      const colours = new Set();
      for (let i = 0; i < data.length; i += 4) {
        const channels = [...data.slice(i, i + 3)];
        colours.add(`#${channels.map((c) => c.toString(16).padStart(2, '0')).join('')}`);
      }
      return [...colours];
    };
    return this.page.evaluate(read, { ...this.toPage(place), side });
  }

  async colourAt(place) {
    return (await this.coloursAround(place, 1))[0];
  }

  stored(key) {
    return this.page.evaluate((name) => localStorage.getItem(name), `pigment/${key}`);
  }
}
