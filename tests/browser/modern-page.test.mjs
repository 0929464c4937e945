// The page for current browsers (`lumetra export --modern`) against Chromium's drawing of the SVG:
// a dashed stroke, an odd dash array of five entries (ten in all, as SVG repeats it), a multiplied
// shape over a gradient, a multiplied group of overlapping shapes (blended as a whole), a
// transformed pattern fill, gradient strokes and thin outlines of rect elements, each in one
// tiny file under tests/fixtures/svg/modern, on an ordinary screen and on one of twice the density;
// and pictures (tests/fixtures/svg/modern/pictures), drawn from the file made for the screen and
// on the pixels their bounds touch.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync } from 'node:fs';
import path from 'node:path';
import { PNG } from 'pngjs';
import { exportPage, freshFolder, launchBrowser, openPage, projectRoot } from './support/browser.mjs';
import { compareFiles, failuresOf, fixtureFailures } from './fidelity/suite.mjs';
import { mismatch } from './fidelity/compare.mjs';
import { renderSvg } from './fidelity/render.mjs';

const fixtureDir = path.join(projectRoot, 'tests', 'fixtures', 'svg', 'modern');
const pictureDir = path.join(fixtureDir, 'pictures');
const modern = ['--modern'];
const pictureFiles = (...names) => names.map((name) => ({ category: 'pictures', file: path.join(pictureDir, name) }));

// Solid dashes, a blend drawn normally, tiles placed by whole pixels or gradient strokes filled as
// the area they cover cost these files 2% to 10%; a group whose children blend with one another
// too, 6%; the odd array cut to six entries, 40%; rect outlines stroked as paths, 3.7% (the
// browser all but fills a pixel that a thin outline of a rect runs round, as strokeRect does).
test('the modern page draws dashes, blends, transformed patterns, gradient strokes and rect outlines as Chromium draws the SVG', async () => {
  const { context, close } = await launchBrowser();
  try {
    assert.deepEqual(await fixtureFailures(context, fixtureDir, 0.005, { minimum: 5, overWhite: true, exportArgs: modern }), []);
  } finally {
    await close();
  }
});

// On a screen of twice the density a page of one canvas pixel per page pixel differs by 2% to 43%
// (its edges are twice as coarse); a pattern's tile of two pixels per unit enlarged 1.4 times by its
// transform, 1.34% over white. The modern page draws the tile with the pixels its use shows.
test('on a screen of twice the density the modern page is as sharp as the SVG', async () => {
  const { context, close } = await launchBrowser({ deviceScaleFactor: 2 });
  try {
    assert.deepEqual(
      await fixtureFailures(context, fixtureDir, 0.005, { minimum: 5, overWhite: true, exportArgs: modern, scale: 2 }), []);
  } finally {
    await close();
  }
});

// A picture at two pixels per unit drawn at half size on an ordinary screen is not Chromium's
// drawing of the filter (the lighting differs by 18%); at one pixel per unit on a dense screen its
// edges are twice as coarse (the hue-rotated shapes differ by 2%, 7% over white). Chromium lights
// a surface at one pixel per unit whatever the screen, so the lit file is held to the ordinary one.
// A raster reduced more than twice, whose bounds start and end between pixels, drawn from its
// bounds' corner lies half a pixel off, and its twin across the dense screen's pixels (51%, 31% at
// twice the density).
test('pictures are drawn from the file made for the screen\'s density', async () => {
  for (const [scale, files] of [
    [1, pictureFiles('lit-picture.svg', 'tinted.svg', 'fractional-raster.svg')],
    [2, pictureFiles('tinted.svg', 'fractional-raster.svg')],
  ]) {
    const { context, close } = await launchBrowser({ deviceScaleFactor: scale });
    try {
      const results = await compareFiles(context, files, { exportArgs: modern, scale });
      assert.deepEqual(failuresOf(results, 0.005, { overWhite: true }), [], `device scale ${scale}`);
    } finally {
      await close();
    }
  }
});

// Chromium lights a surface at one pixel per unit whatever the screen and enlarges it: a lit
// surface's twin at two pixels per unit differs by 19% on a dense screen; the one picture enlarged
// by the canvas, by 1.2% (at the steep edges of the surface, where the two enlarge differently).
test('a lit surface is drawn from its one picture on a dense screen', async () => {
  const { context, close } = await launchBrowser({ deviceScaleFactor: 2 });
  try {
    const results = await compareFiles(context, pictureFiles('lit-surface.svg'), { exportArgs: modern, scale: 2 });
    assert.deepEqual(failuresOf(results, 0.02, { overWhite: true }), []);
    const page = exportPage(pictureFiles('lit-surface.svg')[0].file, path.join(freshFolder(), 'lit.html'), { modern: true });
    assert.deepEqual(readdirSync(path.dirname(page)).filter((name) => name.endsWith('.png')), ['image1.png']);
  } finally {
    await close();
  }
});

// A window moved to a denser screen: the canvas refits and draws the finer picture.
test('when the screen\'s density changes the page draws again with the picture made for it', async () => {
  const [{ file }] = pictureFiles('tinted.svg');
  const dense = await launchBrowser({ deviceScaleFactor: 2 });
  let expected;
  try {
    expected = await renderSvg(dense.context, file);
  } finally {
    await dense.close();
  }
  const { context, close } = await launchBrowser();
  try {
    const { page, errors } = await openPage(context, exportPage(file, path.join(freshFolder(), 'tinted.html'), { modern: true }));
    const session = await context.newCDPSession(page);
    // Chromium tells media queries of a new density only with a new size.
    await session.send('Emulation.setDeviceMetricsOverride', { width: 1000, height: 700, deviceScaleFactor: 2, mobile: false });
    await page.waitForFunction(() => document.getElementById('canvas').width === 240);
    const url = await page.evaluate(() => document.getElementById('canvas').toDataURL());
    const drawn = PNG.sync.read(Buffer.from(url.slice(url.indexOf(',') + 1), 'base64'));
    assert.deepEqual(errors, []);
    for (const onWhite of [false, true]) assert.ok(mismatch(expected, drawn, { onWhite }).ratio < 0.005, `over white: ${onWhite}`);
  } finally {
    await close();
  }
});
