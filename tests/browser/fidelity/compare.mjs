// Pixel comparison of two renderings of one drawing: trimmed to what is drawn, aligned, and
// counted with pixelmatch over the drawn area.
import pixelmatch from 'pixelmatch';

const drawnAlpha = 16;

// The smallest rectangle holding every pixel that is not (nearly) transparent.
export function drawnBox(png) {
  let left = png.width, top = png.height, right = -1, bottom = -1;
  for (let y = 0; y < png.height; y++) {
    for (let x = 0; x < png.width; x++) {
      if (png.data[(y * png.width + x) * 4 + 3] > drawnAlpha) {
        if (x < left) left = x;
        if (x > right) right = x;
        if (y < top) top = y;
        if (y > bottom) bottom = y;
      }
    }
  }
  return right < 0 ? null : { left, top, width: right - left + 1, height: bottom - top + 1 };
}

// The box's pixels placed at (dx, dy) on a transparent width × height image.
function place(png, box, width, height, dx, dy) {
  const out = new Uint8Array(width * height * 4);
  for (let y = 0; y < box.height; y++) {
    const ty = y + dy;
    if (ty < 0 || ty >= height) continue;
    for (let x = 0; x < box.width; x++) {
      const tx = x + dx;
      if (tx < 0 || tx >= width) continue;
      const from = ((box.top + y) * png.width + box.left + x) * 4;
      const to = (ty * width + tx) * 4;
      out[to] = png.data[from];
      out[to + 1] = png.data[from + 1];
      out[to + 2] = png.data[from + 2];
      out[to + 3] = png.data[from + 3];
    }
  }
  return out;
}

function drawnCount(a, b) {
  let count = 0;
  for (let i = 3; i < a.length; i += 4) if (a[i] > drawnAlpha || b[i] > drawnAlpha) count++;
  return count;
}

// Mismatch of `actual` against `expected` as a fraction of the drawn pixels, with the offset
// (within `reach` pixels of the trimmed corners) that fits best. An empty rendering against a
// drawn one is a full mismatch; two empty ones match. Semi-transparent pixels are compared over
// pixelmatch's own backdrop, a mostly dark pattern, or `onWhite` over white, as a page is seen:
// over the dark pattern a wrong opacity or a paler edge can pass unseen.
export function mismatch(expected, actual, { threshold = 0.1, reach = 2, onWhite = false } = {}) {
  const e = drawnBox(expected), a = drawnBox(actual);
  if (!e && !a) return { ratio: 0, differing: 0, drawn: 0, offset: [0, 0] };
  if (!e || !a) return { ratio: 1, differing: 1, drawn: 1, offset: [0, 0], empty: e ? 'actual' : 'expected' };
  const width = Math.max(e.width, a.width) + 2 * reach, height = Math.max(e.height, a.height) + 2 * reach;
  const placedExpected = place(expected, e, width, height, reach, reach);
  let best = null;
  for (let dy = -reach; dy <= reach; dy++) {
    for (let dx = -reach; dx <= reach; dx++) {
      const placedActual = place(actual, a, width, height, reach + dx, reach + dy);
      const differing = pixelmatch(placedExpected, placedActual, null, width, height, { threshold, checkerboard: !onWhite });
      if (!best || differing < best.differing) {
        best = { differing, drawn: drawnCount(placedExpected, placedActual), offset: [dx, dy] };
      }
    }
  }
  best.ratio = best.drawn === 0 ? 0 : best.differing / best.drawn;
  best.size = { expected: [e.width, e.height], actual: [a.width, a.height] };
  return best;
}

// The whole pictures as they lie, neither trimmed nor aligned: `placed` when the canvas is the
// reference's size within `slack` pixels on both sides and the drawn pixels start at the same
// place within `slack`; `ratio` is the mismatch of the two laid one on the other from their
// top left corners. Sizes are [width, height]; they default to the pictures' own.
export function placement(expected, actual, { expectedSize, actualSize, slack = 1, threshold = 0.1 } = {}) {
  const [ew, eh] = expectedSize ?? [expected.width, expected.height];
  const [aw, ah] = actualSize ?? [actual.width, actual.height];
  const sizeOff = [aw - ew, ah - eh];
  const e = drawnBox(expected), a = drawnBox(actual);
  const startOff = e && a ? [a.left - e.left, a.top - e.top] : null;
  const isWithin = (pair) => pair.every((value) => Math.abs(value) <= slack);
  const placed = isWithin(sizeOff) && (startOff ? isWithin(startOff) : !e && !a);
  const width = Math.max(expected.width, actual.width), height = Math.max(expected.height, actual.height);
  const whole = (png) => place(png, { left: 0, top: 0, width: png.width, height: png.height }, width, height, 0, 0);
  const [wholeExpected, wholeActual] = [whole(expected), whole(actual)];
  const differing = width && height ? pixelmatch(wholeExpected, wholeActual, null, width, height, { threshold }) : 0;
  const drawn = drawnCount(wholeExpected, wholeActual);
  return { placed, sizeOff, startOff, ratio: drawn === 0 ? 0 : differing / drawn };
}
