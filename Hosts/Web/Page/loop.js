// Runs a frame whenever the game asks for one, and nothing while it is at rest.

// Longer waits sleep on a timer; shorter ones keep to the display's beat.
const LONGEST_ANIMATED_WAIT_MS = 250;

export class FrameLoop {
  constructor(game, afterFrame) {
    this.game = game;
    this.afterFrame = afterFrame;
    this.time = 0;
    this.request = null;
    this.timer = null;
  }

  // Call this after anything that can make the game want a frame sooner.
  schedule() {
    clearTimeout(this.timer);
    const wait = this.game.nextFrameTime() * 1000 - performance.now();
    if (this.request !== null || wait === Infinity) return;
    if (wait > LONGEST_ANIMATED_WAIT_MS) {
      this.timer = setTimeout(() => this.runNow(), Math.ceil(wait));
    } else {
      this.request = requestAnimationFrame((time) => {
        this.request = null;
        this.run(time);
      });
    }
  }

  runNow() {
    this.run(performance.now());
  }

  run(time) {
    // An animation frame is stamped with its start, which can precede a frame run by a timer.
    this.time = Math.max(this.time, time);
    this.game.frame(this.time / 1000);
    this.afterFrame();
    this.schedule();
  }
}
