// Effects the page draws through the render service must look as Chromium draws the SVG: each
// fixture of tests/fixtures/svg/effects (feImage of an element in a transformed space, blends with
// their backdrop inside isolating groups and layers, inner shadows of a fraction of a pixel) is
// drawn from the SVG and from the exported page, and the pictures are compared pixel by pixel.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, rmSync, writeFileSync } from 'node:fs';
import { gunzipSync } from 'node:zlib';
import path from 'node:path';
import { freshFolder, launchBrowser, projectRoot } from './support/browser.mjs';
import { mismatch } from './fidelity/compare.mjs';
import { renderPage, renderSvg } from './fidelity/render.mjs';
import { fixtureFailures } from './fidelity/suite.mjs';

const fixtureDir = path.join(projectRoot, 'tests', 'fixtures', 'svg', 'effects');
// Edges antialiased by two rasterizers; a misplaced feImage or a missing blend costs 20 % or more.
const allowedMismatch = 0.01;

test('pictures of effects match what Chromium draws for the SVG', async () => {
  const { context, close } = await launchBrowser();
  try {
    assert.deepEqual(await fixtureFailures(context, fixtureDir, allowedMismatch, { minimum: 2, overWhite: true }), []);
  } finally {
    await close();
  }
});

// Chromium draws no gzip-compressed SVG from a data: URL (it shows a broken image), so the page of
// such a file is held against Chromium's drawing of the same file with the image inflated.
test('a compressed SVG image looks as the same image does uncompressed', async () => {
  const file = path.join(projectRoot, 'tests', 'fixtures', 'svg', 'compressed-svg-image.svg');
  const folder = freshFolder('lumetra-svgz-');
  const { context, close } = await launchBrowser();
  try {
    const inflated = readFileSync(file, 'utf8').replace(/base64,([A-Za-z0-9+/=\s]+)/,
      (_, data) => `base64,${gunzipSync(Buffer.from(data, 'base64')).toString('base64')}`);
    const plain = path.join(folder, 'inflated.svg');
    writeFileSync(plain, inflated);
    const expected = await renderSvg(context, plain);
    const { png, errors } = await renderPage(context, file, folder);
    assert.deepEqual(errors, []);
    const { ratio } = mismatch(expected, png);
    assert.ok(ratio < allowedMismatch, `${(100 * ratio).toFixed(2)}% of the drawn pixels differ`);
  } finally {
    await close();
    rmSync(folder, { recursive: true, force: true });
  }
});
