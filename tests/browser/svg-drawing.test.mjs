// What the importer decomposes so that the page shows what the SVG shows, drawn by Chromium from
// the SVG and from the exported page: one tiny file per behaviour under tests/fixtures/svg/drawing.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { launchBrowser, projectRoot } from './support/browser.mjs';
import { fixtureFailures } from './fidelity/suite.mjs';

const fixtureDir = path.join(projectRoot, 'tests', 'fixtures', 'svg', 'drawing');
// Canvas and SVG antialias a few edge pixels differently; a pen of the wrong width or a drawing
// off by half a pixel costs these fixtures 0.8 % and more. Over white too, where a pale hairline
// off by a fraction of a pixel shows.
const allowedMismatch = 0.005;

test('the page draws the tiny SVG cases as Chromium draws the SVG', async () => {
  const { context, close } = await launchBrowser();
  try {
    assert.deepEqual(await fixtureFailures(context, fixtureDir, allowedMismatch, { minimum: 3, overWhite: true }), []);
  } finally {
    await close();
  }
});
