// Draws on the canvas, in the device's real pixels. Colours arrive as 0xRRGGBB and an alpha.

import svgs from './sprites.js';

const MEASURING_SIZE = 1000;
const ITALIC_SLANT = 0.21; // As in the desktop window.

const css = (rgb) => `#${rgb.toString(16).padStart(6, '0')}`;
const font = (size, bold) => `${size}px Pigment${bold ? 'Bold' : 'Regular'}`;

async function loadFont(weight) {
  document.fonts.add(await new FontFace(`Pigment${weight}`, `url(${weight}.ttf)`).load());
}

function loadSprite([path, svg]) {
  const stretchable = svg.replace(
    '<svg',
    '<svg preserveAspectRatio="none" width="100" height="100"',
  );
  return new Promise((resolve, reject) => {
    const image = new Image();
    image.onload = () => resolve([path, image]);
    image.onerror = () => reject(new Error(`cannot load the sprite ${path}`));
    image.src = `data:image/svg+xml,${encodeURIComponent(stretchable)}`;
  });
}

function renderTinted(image, rgb, width, height) {
  const stamp = Object.assign(document.createElement('canvas'), { width, height });
  const context = stamp.getContext('2d');
  context.drawImage(image, 0, 0, width, height);
  if (rgb === 0xffffff) return stamp;
  context.globalCompositeOperation = 'multiply';
  context.fillStyle = css(rgb);
  context.fillRect(0, 0, width, height);
  context.globalCompositeOperation = 'destination-in'; // The fill covered the clear parts too.
  context.drawImage(image, 0, 0, width, height);
  return stamp;
}

export class Screen {
  static async load(canvas) {
    const [sprites] = await Promise.all([
      Promise.all(Object.entries(svgs).map(loadSprite)),
      loadFont('Regular'),
      loadFont('Bold'),
    ]);
    return new Screen(canvas, new Map(sprites));
  }

  constructor(canvas, sprites) {
    this.canvas = canvas;
    this.context = canvas.getContext('2d', { alpha: false });
    this.ruler = document.createElement('canvas').getContext('2d');
    this.sprites = sprites;
    this.stamps = new Map(); // Each sprite, at each size and tint in which it is shown.
    this.surroundRgb = null;
  }

  get width() {
    return this.canvas.width;
  }

  get height() {
    return this.canvas.height;
  }

  // Keeps the canvas as large as its place on the page. Calls `onBlank` now, and again whenever
  // the pixels are lost.
  watch(onBlank) {
    const fit = () => {
      const box = this.canvas.getBoundingClientRect();
      const width = Math.max(1, Math.round(box.width * devicePixelRatio));
      const height = Math.max(1, Math.round(box.height * devicePixelRatio));
      if (width !== this.width || height !== this.height) {
        Object.assign(this.canvas, { width, height });
      }
      this.stamps.clear();
      onBlank();
    };
    // Moving to a display of another density changes no size on the page.
    const watchDensity = () => {
      const query = matchMedia(`(resolution: ${devicePixelRatio}dppx)`);
      query.addEventListener('change', watchDensity, { once: true });
      fit();
    };
    watchDensity();
    new ResizeObserver(fit).observe(this.canvas);
    this.canvas.addEventListener('contextrestored', fit);
    document.addEventListener('visibilitychange', () => document.hidden || fit());
  }

  // How far a character moves the pen, as a fraction of the font size.
  advance(code, bold) {
    this.ruler.font = font(MEASURING_SIZE, bold);
    return this.ruler.measureText(String.fromCodePoint(code)).width / MEASURING_SIZE;
  }

  // Colours the page around the canvas, and the browser's own bars.
  surround(rgb) {
    if (rgb === this.surroundRgb) return;
    this.surroundRgb = rgb;
    document.documentElement.style.background = css(rgb);
    document.querySelector('meta[name=theme-color]').content = css(rgb);
  }

  // Replaces the clip before it.
  clip(x, y, width, height) {
    const { context } = this;
    context.restore();
    context.save();
    context.beginPath();
    context.rect(x, y, width, height);
    context.clip();
  }

  fill(rgb, alpha, x, y, width, height) {
    this.dip(rgb, alpha);
    this.context.fillRect(x, y, width, height);
  }

  sprite(rgb, alpha, path, x, y, width, height) {
    if (!this.sprites.has(path)) return;
    const key = `${path} ${rgb} ${width} ${height}`;
    if (!this.stamps.has(key)) {
      this.stamps.set(key, renderTinted(this.sprites.get(path), rgb, width, height));
    }
    this.context.globalAlpha = alpha;
    this.context.drawImage(this.stamps.get(key), x, y);
  }

  glyph(rgb, alpha, code, size, bold, italic, x, baseline) {
    const { context } = this;
    this.dip(rgb, alpha);
    context.font = font(size, bold);
    context.setTransform(1, 0, italic ? -ITALIC_SLANT : 0, 1, x, baseline);
    context.fillText(String.fromCodePoint(code), 0, 0);
    context.resetTransform();
  }

  dip(rgb, alpha) {
    this.context.fillStyle = css(rgb);
    this.context.globalAlpha = alpha;
  }
}
