// A drawing whose layers and symbols are named like the page's own globals, the support script's,
// the browser's and script reserved words: the page runs without a script error and moves.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { centroid, pixelsOf } from './support/canvas-pixels.mjs';
import { exportPage, freshFolder, launchBrowser, projectRoot } from './support/browser.mjs';

const fixture = path.join(projectRoot, 'tests', 'browser', 'fixtures', 'names-like-globals.svg');

let browser;
test.before(async () => {
  browser = await launchBrowser();
});
test.after(async () => {
  await browser.close();
});

for (const debug of [false, true]) {
  test(`layers named like the page's globals run and move${debug ? ' (debug page)' : ''}`, async () => {
    const pagePath = exportPage(fixture, path.join(freshFolder(), 'page.html'), { debug });
    const text = readFileSync(pagePath, 'utf8');
    for (const name of ['_clock', '_canvas', '_init', '_linear', '_location', '_top', '_drawFrame', '_switch',
      'star', '_default', 'draw']) {
      assert.match(text, new RegExp(`function ${name}\\(`), name);
    }
    const page = await browser.context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.clock.install({ time: 0 });
    await page.clock.pauseAt(1000);
    await page.goto(pathToFileURL(pagePath).href);
    await page.clock.runFor(17);
    const ballAtStart = centroid(await pixelsOf(page, [0, 0, 255]))[0];
    await page.clock.runFor(1000);
    const ballLater = centroid(await pixelsOf(page, [0, 0, 255]))[0];
    // The debug page's clocks follow the mouse, not the time.
    if (!debug) assert.ok(ballLater - ballAtStart > 100, `the ball rides from ${ballAtStart} to ${ballLater}`);
    // The symbols named draw, Star and Alpha are drawn by their own functions.
    for (const colour of [[0, 170, 0], [170, 0, 170], [255, 136, 0], [0, 204, 204]]) {
      assert.ok((await pixelsOf(page, colour)).length > 50, `colour ${colour} is drawn`);
    }
    assert.deepEqual(errors, []);
    await page.close();
  });
}
