// The page for current browsers (`lumetra export --modern`) against Chromium's drawing of the SVG:
// a dashed stroke, a multiplied shape over a gradient and a transformed pattern fill, each in one
// tiny file under tests/fixtures/svg/modern, on an ordinary screen and on one of twice the density.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { launchBrowser, projectRoot } from './support/browser.mjs';
import { fixtureFailures } from './fidelity/suite.mjs';

const fixtureDir = path.join(projectRoot, 'tests', 'fixtures', 'svg', 'modern');
const modern = ['--modern'];

// Solid dashes, a blend drawn normally or tiles placed by whole pixels cost these files 2% to 10%.
test('the modern page draws dashes, blends and transformed patterns as Chromium draws the SVG', async () => {
  const { context, close } = await launchBrowser();
  try {
    assert.deepEqual(await fixtureFailures(context, fixtureDir, 0.005, { minimum: 3, overWhite: true, exportArgs: modern }), []);
  } finally {
    await close();
  }
});

// On a screen of twice the density a page of one canvas pixel per page pixel differs by 2% to 43%
// (its edges are twice as coarse); the modern page's only loss is the pattern's tile, drawn at two
// pixels per unit and enlarged by its transform.
test('on a screen of twice the density the modern page is as sharp as the SVG', async () => {
  const { context, close } = await launchBrowser({ deviceScaleFactor: 2 });
  try {
    assert.deepEqual(
      await fixtureFailures(context, fixtureDir, 0.015, { minimum: 3, overWhite: true, exportArgs: modern, scale: 2 }), []);
  } finally {
    await close();
  }
});
