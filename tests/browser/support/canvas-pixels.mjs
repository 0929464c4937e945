// Reading the main canvas of a page as pixels, for tests that follow a colour as it moves.
import assert from 'node:assert/strict';
import { PNG } from 'pngjs';

// Pixels of the main canvas whose colour is within a small distance of rgb.
export async function pixelsOf(page, [r, g, b]) {
  const png = PNG.sync.read(await page.locator('#canvas').screenshot());
  const found = [];
  for (let y = 0; y < png.height; y++) {
    for (let x = 0; x < png.width; x++) {
      const i = (y * png.width + x) * 4;
      const d = Math.abs(png.data[i] - r) + Math.abs(png.data[i + 1] - g) + Math.abs(png.data[i + 2] - b);
      if (d < 40) found.push([x, y]);
    }
  }
  return found;
}

export function centroid(pixels) {
  assert.ok(pixels.length > 0, 'colour not found on the canvas');
  const sum = pixels.reduce(([sx, sy], [x, y]) => [sx + x, sy + y], [0, 0]);
  return [sum[0] / pixels.length, sum[1] / pixels.length];
}
