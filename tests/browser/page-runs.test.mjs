// Every bundled example exports to a page that runs in Chromium without a script error, in
// normal and in debug mode.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync } from 'node:fs';
import path from 'node:path';
import { exportPage, freshFolder, launchBrowser, openPage, projectRoot } from './support/browser.mjs';

const examplesDir = path.join(projectRoot, 'examples');
const examples = readdirSync(examplesDir).filter((name) => /\.(svg|json)$/.test(name));

test('bundled examples run without script errors', async () => {
  assert.ok(examples.length > 0, 'no examples found');
  const { context, close } = await launchBrowser();
  try {
    for (const debug of [false, true]) {
      for (const example of examples) {
        const folder = freshFolder();
        const pagePath = exportPage(path.join(examplesDir, example), path.join(folder, 'page.html'), { debug });
        const { page, errors } = await openPage(context, pagePath);
        await page.waitForTimeout(200);
        const canvasCount = await page.locator('canvas').count();
        assert.ok(canvasCount >= 1, `${example}: no canvas`);
        assert.deepEqual(errors, [], `${example} (debug ${debug}) raised script errors`);
        await page.close();
      }
    }
  } finally {
    await close();
  }
});
