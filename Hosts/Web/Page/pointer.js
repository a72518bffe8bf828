// Reports fingers and the mouse in the canvas's own pixels.

const CSS_PIXELS_PER_LINE = 32;

export function listenToPointer(canvas, report) {
  const send = (kind, event, wheel = 0) => {
    const box = canvas.getBoundingClientRect();
    const scale = canvas.width / box.width;
    const x = (event.clientX - box.left) * scale;
    const y = (event.clientY - box.top) * scale;
    report(kind, x, y, event.pointerId ?? 0, wheel * scale);
  };
  const listen = (type, listener) => canvas.addEventListener(type, listener, { passive: false });

  const held = new Set();
  const release = (kind, event) => held.delete(event.pointerId) && send(kind, event);

  listen('pointerdown', (event) => {
    if (event.button !== 0) return;
    // A first finger means that no other is down, even if the browser never reported its release.
    if (event.isPrimary) {
      for (const finger of held) report('cancel', 0, 0, finger, 0);
      held.clear();
    }
    held.add(event.pointerId);
    send('down', event);
    if (event.pointerType === 'mouse') canvas.setPointerCapture(event.pointerId); // As touch is.
  });
  listen('pointermove', (event) => held.has(event.pointerId) && send('move', event));
  listen('pointerup', (event) => release('up', event));
  listen('pointercancel', (event) => release('cancel', event));
  listen('wheel', (event) => {
    const unit = [1, CSS_PIXELS_PER_LINE, canvas.clientHeight][event.deltaMode];
    send('wheel', event, event.deltaY * unit);
  });

  // Some phones zoom on a double tap or magnify on a long press whatever the style sheet says.
  for (const type of ['touchstart', 'touchend', 'contextmenu', 'wheel']) {
    listen(type, (event) => event.cancelable && event.preventDefault());
  }
}
