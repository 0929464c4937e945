// What the importer decomposes so that the page shows what the SVG shows, drawn by Chromium from
// the SVG and from the exported page: one tiny file per behaviour under tests/fixtures/svg/drawing.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync } from 'node:fs';
import path from 'node:path';
import { launchBrowser, projectRoot } from './support/browser.mjs';
import { compareFiles } from './fidelity/suite.mjs';

const fixtureDir = path.join(projectRoot, 'tests', 'fixtures', 'svg', 'drawing');
// Canvas and SVG antialias a few edge pixels differently; a pen of the wrong width or a drawing
// off by half a pixel costs these fixtures 0.8 % and more.
const allowedMismatch = 0.005;

test('the page draws the tiny SVG cases as Chromium draws the SVG', async () => {
  const files = readdirSync(fixtureDir).filter((name) => name.endsWith('.svg')).sort()
    .map((name) => ({ category: 'drawing', file: path.join(fixtureDir, name) }));
  assert.ok(files.length >= 3, 'the drawing fixtures are there');
  const { context, close } = await launchBrowser();
  let results;
  try {
    results = await compareFiles(context, files);
  } finally {
    await close();
  }
  const failures = results.filter((r) => r.failure || r.errors?.length || !(r.ratio < allowedMismatch))
    .map((r) => `${r.name}: ${r.failure ?? (r.errors.length ? r.errors.join('; ') : `${(100 * r.ratio).toFixed(2)}% differ`)}`);
  assert.deepEqual(failures, []);
});
