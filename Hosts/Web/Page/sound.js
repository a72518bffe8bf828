// Plays clips through Web Audio. Whatever goes wrong here, the game only loses its sound.

// The rate of the clips themselves: decoding at it keeps the music's loop exact.
const SAMPLE_RATE = 24000;

// The events in which browsers let a page start its sound.
const GESTURES = ['pointerup', 'touchend', 'mousedown', 'keydown'];

const ignore = () => {};

export class Sound {
  constructor() {
    this.context = null; // Until the first touch.
    this.requested = new Set();
    this.failed = new Set(); // Downloads to try again at the next touch.
    this.buffers = new Map();
    this.musicClip = null;
    this.musicNode = null;

    for (const type of GESTURES) addEventListener(type, () => this.wake(), { capture: true });
    document.addEventListener('visibilitychange', () => {
      if (!this.context) return;
      (document.hidden ? this.context.suspend() : this.context.resume()).catch(ignore);
    });
  }

  loadEffects(clips) {
    for (const clip of clips) this.load(clip);
  }

  // An effect that cannot be heard now is dropped, never kept for later.
  playEffect(clip) {
    if (this.context?.state === 'running' && !document.hidden) this.play(clip);
  }

  playMusic(clip) {
    this.stopMusic();
    this.musicClip = clip;
    this.load(clip);
    this.startMusic();
  }

  stopMusic() {
    this.musicNode?.stop();
    this.musicNode = null;
    this.musicClip = null;
  }

  wake() {
    if (!window.AudioContext) return;
    this.context ??= new AudioContext();
    if (this.context.state !== 'running') this.context.resume().catch(ignore);
    for (const clip of this.failed) this.load(clip);
    this.startMusic();
  }

  async load(clip) {
    if (this.requested.has(clip) && !this.failed.has(clip)) return;
    this.requested.add(clip);
    this.failed.delete(clip);
    try {
      await new Promise((resolve) => setTimeout(resolve)); // The picture comes first.
      const bytes = await this.download(clip);
      // An offline context may decode before the first touch.
      const decoder = new OfflineAudioContext(1, 1, SAMPLE_RATE);
      this.buffers.set(clip, await decoder.decodeAudioData(bytes));
      this.startMusic();
    } catch (error) {
      console.warn(`playing without ${clip}`, error);
    }
  }

  async download(clip) {
    try {
      const response = await fetch(clip);
      if (!response.ok) throw new Error(`the server answered ${response.status}`);
      return await response.arrayBuffer();
    } catch (error) {
      this.failed.add(clip);
      throw error;
    }
  }

  startMusic() {
    if (this.context && !this.musicNode) this.musicNode = this.play(this.musicClip, true);
  }

  play(clip, loop = false) {
    if (!this.buffers.has(clip)) return null;
    const node = new AudioBufferSourceNode(this.context, { buffer: this.buffers.get(clip), loop });
    node.connect(this.context.destination);
    node.start();
    return node;
  }
}
