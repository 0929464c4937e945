// `lumetra export --embed` and `-o -`: one file that runs alone, support script and pictures inside.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { copyFileSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { freshFolder, launchBrowser, lumetraCommand, openPage, projectRoot, runLumetra } from './support/browser.mjs';

const pixel = 'data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAQAAAACCAYAAAB/qH1jAAAAEklEQVR4nGP4z8DwHxkzoAsAAA8hD/EEN8afAAAAAElFTkSuQmCC';

// A turning layer with a picture of its own (a PNG the export writes) and a linked PNG file.
const drawing = '<svg xmlns="http://www.w3.org/2000/svg" xmlns:inkscape="http://www.inkscape.org/namespaces/inkscape" ' +
  'width="100" height="100">' +
  '<g inkscape:groupmode="layer" inkscape:label="Turn (origin: center; r-direction: cw; r-duration: 2);">' +
  '<rect x="10" y="45" width="80" height="10" fill="#1d3557"/>' +
  `<image x="10" y="10" width="16" height="8" href="${pixel}"/>` +
  '<image x="70" y="70" width="16" height="8" href="red-4x2.png"/></g></svg>';

function writeDrawing() {
  const folder = freshFolder('lumetra-embed-in-');
  copyFileSync(path.join(projectRoot, 'tests/fixtures/svg/red-4x2.png'), path.join(folder, 'red-4x2.png'));
  writeFileSync(path.join(folder, 'art.svg'), drawing);
  return path.join(folder, 'art.svg');
}

test('an embedded page runs and moves from a folder of its own', async () => {
  const input = writeDrawing();
  const written = path.join(freshFolder(), 'art.html');
  const result = runLumetra(['export', input, '--embed', '-o', written, '--no-open']);
  assert.equal(result.status, 0, result.stderr);
  assert.deepEqual(readdirSync(path.dirname(written)), ['art.html']);
  const alone = path.join(freshFolder('lumetra-embed-alone-'), 'art.html');
  copyFileSync(written, alone);

  const { context, close } = await launchBrowser();
  try {
    const { page, errors } = await openPage(context, alone);
    const images = await page.evaluate(() => Array.from(document.images, (image) => image.complete && image.naturalWidth > 0));
    assert.deepEqual(images, [true, true]);
    const frame = () => page.evaluate(() => document.getElementById('canvas').toDataURL());
    const first = await frame();
    await page.waitForTimeout(300);
    assert.notEqual(await frame(), first, 'the page does not move');
    assert.deepEqual(errors, []);
  } finally {
    await close();
  }
});

test('an embedded page differs from the normal page only where it holds its files', () => {
  const input = writeDrawing();
  const folder = freshFolder();
  assert.equal(runLumetra(['export', input, '-o', path.join(folder, 'art.html'), '--no-open']).status, 0);
  const normal = readFileSync(path.join(folder, 'art.html'), 'utf8');
  const script = readFileSync(path.join(folder, 'LumetraAnimation.js'), 'utf8');
  const embedded = runLumetra(['export', input, '-o', '-']).stdout;

  const picture = readFileSync(path.join(folder, 'image1.png')).toString('base64');
  const linked = readFileSync(path.join(path.dirname(input), 'red-4x2.png')).toString('base64');
  const expected = normal
    .replace('<script src="LumetraAnimation.js"></script>', `<script>\n${script}\n  </script>`)
    .replace('src="image1.png"', `src="data:image/png;base64,${picture}"`)
    .replace(/src="file:[^"]*"/, `src="data:image/png;base64,${linked}"`);
  assert.equal(embedded, expected);
});

test('a drawing piped in gives the page on stdout; a broken one an error and no page', () => {
  const input = writeDrawing();
  const piped = spawnSync(lumetraCommand, ['export', '-', '-o', '-'], { input: drawing, cwd: path.dirname(input), encoding: 'utf8' });
  assert.equal(piped.status, 0, piped.stderr);
  assert.match(piped.stdout, /^<!DOCTYPE html>/);
  assert.match(piped.stdout, /<title>untitled<\/title>/);
  assert.equal((piped.stdout.match(/src="data:image\/png;base64,/g) ?? []).length, 2);

  const broken = spawnSync(lumetraCommand, ['export', '-', '-o', '-'], { input: '<svg><g', encoding: 'utf8' });
  assert.equal(broken.status, 1);
  assert.equal(broken.stdout, '');
  assert.match(broken.stderr, /^lumetra: error: <stdin>:1:\d+: /);

  const noOutput = spawnSync(lumetraCommand, ['export', '-'], { input: drawing, encoding: 'utf8' });
  assert.equal(noOutput.status, 2);
  assert.match(noOutput.stderr, /needs -o OUTPUT/);
});
