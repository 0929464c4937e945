// SVG text exported as canvas text must land where Chromium draws the SVG's own text: each of our
// text fixtures (mixed styles in a line, turned, scaled, anchored, non-Latin letters, spacing,
// paint) is drawn by Chromium from the SVG and from the exported page, and the two pictures are
// compared pixel by pixel. The corpus files with text are held to the same limit.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, rmSync } from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { exportPage, freshFolder, launchBrowser, projectRoot } from './support/browser.mjs';
import { corpusFiles } from './fidelity/corpus.mjs';
import { compareFiles, failuresOf, fixtureFailures } from './fidelity/suite.mjs';

const fixtureDir = path.join(projectRoot, 'tests', 'fixtures', 'svg', 'text');
const allowedMismatch = 0.02;
// LUMETRA_TEXT_KEEP=DIR keeps both pictures of every file for a look.
const keepDir = process.env.LUMETRA_TEXT_KEEP;

test('exported text lands where Chromium draws the SVG text', async () => {
  const { context, close } = await launchBrowser();
  try {
    assert.deepEqual(await fixtureFailures(context, fixtureDir, allowedMismatch, { keepDir, minimum: 6 }), []);
  } finally {
    await close();
  }
});

test('corpus files with text export to pages that run and land where Chromium draws them', async (t) => {
  const files = corpusFiles().filter((f) => f.category === 'text');
  if (files.length === 0) {
    t.skip('no corpus here');
    return;
  }
  const { context, close } = await launchBrowser();
  try {
    assert.deepEqual(failuresOf(await compareFiles(context, files, { keepDir }), allowedMismatch), []);
  } finally {
    await close();
  }
});

// Document text and font names reach the page's script as string literals: whatever they hold,
// they are drawn as they are and run nothing.
test('hostile text and font names are drawn as text and run nothing', async () => {
  const fixture = path.join(projectRoot, 'tests', 'fixtures', 'json', 'text', 'hostile-text.json');
  const run = JSON.parse(readFileSync(fixture, 'utf8')).layers[0].art[0].text.lines[0].runs[0];
  const folder = freshFolder('lumetra-text-hostile-');
  const pagePath = exportPage(fixture, path.join(folder, 'page.html'));
  const { context, close } = await launchBrowser();
  try {
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.addInitScript(() => {
      window.drawnTexts = [];
      const fillText = CanvasRenderingContext2D.prototype.fillText;
      CanvasRenderingContext2D.prototype.fillText = function (text, ...rest) {
        window.drawnTexts.push({ text, font: this.font });
        return fillText.call(this, text, ...rest);
      };
    });
    await page.goto(pathToFileURL(pagePath).href);
    await page.waitForLoadState('load');
    const { drawnTexts, pwned } = await page.evaluate(() => ({ drawnTexts: window.drawnTexts, pwned: window.pwned }));
    assert.deepEqual(errors, []);
    assert.equal(pwned, undefined);
    assert.equal(drawnTexts.length, 1);
    assert.equal(drawnTexts[0].text, run.characters);
  } finally {
    await close();
    rmSync(folder, { recursive: true, force: true });
  }
});
