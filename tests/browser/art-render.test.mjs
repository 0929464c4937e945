// Two independent renderers must agree: the page that the exporter writes for a document that uses
// every kind of art, drawn by Chromium's canvas, against the image export service's PNG of the same
// art (librsvg and cairo), which the same export writes when the layer asks to be rasterized.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { copyFileSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { PNG } from 'pngjs';
import pixelmatch from 'pixelmatch';
import { exportPage, freshFolder, launchBrowser, openPage, projectRoot } from './support/browser.mjs';

const fixture = path.join(projectRoot, 'tests', 'fixtures', 'json', 'art', 'everything.json');
// Edges are antialiased by different rasterizers and the shadow blur is approximated differently,
// so a few pixels may differ. A displaced pattern costs about 0.9 % of the pixels and a missing
// symbol instance about 0.5 %, so the allowance stays well below those.
const allowedMismatch = 0.002;

// The linked image of the placed art: 20 by 15 pixels of 5-pixel checks.
function writeChecker(file) {
  const png = new PNG({ width: 20, height: 15 });
  for (let y = 0; y < 15; ++y) {
    for (let x = 0; x < 20; ++x) {
      const dark = (Math.floor(x / 5) + Math.floor(y / 5)) % 2 === 1;
      png.data.set(dark ? [200, 60, 60, 255] : [250, 240, 200, 255], (y * 20 + x) * 4);
    }
  }
  writeFileSync(file, PNG.sync.write(png));
}

// Source over white, as the page shows a transparent canvas on its white body.
function onWhite(png) {
  const out = new PNG({ width: png.width, height: png.height });
  for (let i = 0; i < png.data.length; i += 4) {
    const alpha = png.data[i + 3] / 255;
    for (let c = 0; c < 3; ++c) out.data[i + c] = Math.round(png.data[i + c] * alpha + 255 * (1 - alpha));
    out.data[i + 3] = 255;
  }
  return out;
}

function documentIn(folder, layerTitle) {
  const document = JSON.parse(readFileSync(fixture, 'utf8'));
  document.layers[0].title = layerTitle;
  const file = path.join(folder, `${layerTitle.length}.json`);
  writeFileSync(file, JSON.stringify(document));
  return file;
}

test('the canvas page and the image export service draw the same picture', async () => {
  const folder = freshFolder('lumetra-art-');
  writeChecker(path.join(folder, 'checker.png'));
  const pagePath = exportPage(documentIn(folder, 'Everything'), path.join(folder, 'page.html'));
  const referenceFolder = freshFolder('lumetra-art-reference-');
  copyFileSync(path.join(folder, 'checker.png'), path.join(referenceFolder, 'checker.png'));
  exportPage(documentIn(referenceFolder, 'draw (rasterize: reference);'), path.join(referenceFolder, 'page.html'));
  const reference = onWhite(PNG.sync.read(readFileSync(path.join(referenceFolder, 'reference.png'))));

  const { context, close } = await launchBrowser();
  try {
    const { page, errors } = await openPage(context, pagePath);
    const canvas = page.locator('#canvas');
    const size = await canvas.evaluate((element) => [element.width, element.height]);
    assert.deepEqual(size, [reference.width, reference.height], 'canvas and reference differ in size');
    const shot = PNG.sync.read(await canvas.screenshot());
    assert.deepEqual(errors, [], 'the page raised script errors');

    const difference = new PNG({ width: reference.width, height: reference.height });
    const mismatched = pixelmatch(shot.data, reference.data, difference.data, reference.width, reference.height,
      { threshold: 0.1 });
    const share = mismatched / (reference.width * reference.height);
    writeFileSync(path.join(folder, 'difference.png'), PNG.sync.write(difference));
    console.log(`art-render: ${mismatched} of ${reference.width * reference.height} pixels differ ` +
      `(${(share * 100).toFixed(2)} %); difference image ${path.join(folder, 'difference.png')}`);
    assert.ok(share <= allowedMismatch, `${(share * 100).toFixed(2)} % of the pixels differ`);
    // Kept for a look when the pictures disagree.
    for (const used of [folder, referenceFolder]) rmSync(used, { recursive: true, force: true });
  } finally {
    await close();
  }
});

test('the same document in debug mode runs without script errors and shows its pattern canvas', async () => {
  const folder = freshFolder('lumetra-art-debug-');
  writeChecker(path.join(folder, 'checker.png'));
  const pagePath = exportPage(documentIn(folder, 'Everything'), path.join(folder, 'page.html'), { debug: true });
  const { context, close } = await launchBrowser();
  try {
    const { page, errors } = await openPage(context, pagePath);
    assert.deepEqual(errors, [], 'the debug page raised script errors');
    assert.ok(await page.locator('#pattern1').isVisible(), 'debug mode shows pattern canvases');
    assert.equal(await page.locator('img').count(), 3, 'one element per bitmap: placed, raster, masked');
    rmSync(folder, { recursive: true, force: true });
  } finally {
    await close();
  }
});
