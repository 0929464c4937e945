// `lumetra watch` as a designer uses it: the served page follows each save of the drawing, a
// broken save shows its error over the last good page, and the folder keeps one page's files.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdirSync, readdirSync, readFileSync, renameSync, symlinkSync, writeFileSync } from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { freshFolder, launchBrowser, lumetraCommand, runLumetra } from './support/browser.mjs';

const pixel = 'data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAQAAAACCAYAAAB/qH1jAAAAEklEQVR4nGP4z8DwHxkzoAsAAA8hD/EEN8afAAAAAElFTkSuQmCC';

function drawing(fill, { withPicture = false } = {}) {
  const picture = withPicture ? `<image x="30" y="30" width="8" height="4" href="${pixel}"/>` : '';
  return `<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">` +
    `<g id="Box"><rect width="40" height="40" fill="${fill}"/>${picture}</g></svg>`;
}

// Starts `lumetra watch` and follows what it prints, line by line.
function startWatch(args) {
  const child = spawn(lumetraCommand, ['watch', ...args, '--no-open'], { stdio: ['ignore', 'pipe', 'pipe'] });
  const lines = [];
  const waiters = [];
  let stderr = '';
  let pending = '';
  child.stdout.setEncoding('utf8');
  child.stdout.on('data', (chunk) => {
    pending += chunk;
    for (let end; (end = pending.indexOf('\n')) >= 0; pending = pending.slice(end + 1)) {
      lines.push(pending.slice(0, end));
      for (const waiter of [...waiters]) waiter();
    }
  });
  child.stderr.setEncoding('utf8');
  child.stderr.on('data', (chunk) => { stderr += chunk; });
  const exited = new Promise((resolve) => child.on('exit', (code, signal) => resolve({ code, signal })));
  // Resolves with the number of lines matching `pattern` once there are at least `count`.
  const waitForLines = (pattern, count, timeout = 10000) => new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`no ${count}x ${pattern} in:\n${lines.join('\n')}\n${stderr}`)), timeout);
    const check = () => {
      if (lines.filter((line) => pattern.test(line)).length < count) return;
      clearTimeout(timer);
      waiters.splice(waiters.indexOf(check), 1);
      resolve();
    };
    waiters.push(check);
    check();
  });
  return { child, lines, exited, waitForLines, stderr: () => stderr };
}

async function centreColour(page) {
  return page.evaluate(() => Array.from(document.getElementById('canvas').getContext('2d').getImageData(20, 20, 1, 1).data));
}

// A raw request, so that the path reaches the server exactly as written.
function request(url, requestPath, headers = {}) {
  return new Promise((resolve, reject) => {
    const { hostname, port } = new URL(url);
    const req = http.request({ hostname, port, path: requestPath, headers }, (response) => {
      response.resume();
      response.on('end', () => resolve(response.statusCode));
    });
    req.on('error', reject);
    req.end();
  });
}

test('the served page follows saves, shows a failed save over the last good page, and stops on Ctrl-C', async () => {
  const folder = freshFolder('lumetra-watch-');
  const input = path.join(folder, 'art.svg');
  writeFileSync(input, drawing('rgb(255, 0, 0)'));
  const site = path.join(folder, 'site');
  mkdirSync(site);
  writeFileSync(path.join(folder, 'secret.txt'), 'not to be served');
  symlinkSync(path.join(folder, 'secret.txt'), path.join(site, 'link.txt'));
  const watch = startWatch([input, '-o', path.join(site, 'art.html')]);
  const { context, close } = await launchBrowser();
  try {
    await watch.waitForLines(/ exported art\.html /, 1);
    const url = watch.lines[0];
    assert.match(url, /^http:\/\/127\.0\.0\.1:\d+\/art\.html$/);
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(url);
    assert.deepEqual(await centreColour(page), [255, 0, 0, 255]);

    // An editor's save: a new file renamed over the drawing.
    let reloaded = page.waitForEvent('load');
    writeFileSync(`${input}.tmp`, drawing('rgb(0, 0, 255)'));
    renameSync(`${input}.tmp`, input);
    await reloaded;
    assert.deepEqual(await centreColour(page), [0, 0, 255, 255]);

    // The page on disk is exactly what `lumetra export` writes.
    const reference = path.join(freshFolder(), 'art.html');
    assert.equal(runLumetra(['export', input, '-o', reference, '--no-open']).status, 0);
    assert.equal(readFileSync(path.join(site, 'art.html'), 'utf8'), readFileSync(reference, 'utf8'));

    writeFileSync(input, '<svg xmlns="http://www.w3.org/2000/svg"><rect');
    await watch.waitForLines(/the export failed; the last good page stays/, 1);
    const overlay = page.locator('#lumetra-watch-error');
    await overlay.waitFor();
    assert.match(await overlay.textContent(), /lumetra: error: .*art\.svg:1:\d+: /);
    assert.match(watch.stderr(), /lumetra: error: .*art\.svg:1:\d+: /);
    assert.deepEqual(await centreColour(page), [0, 0, 255, 255]);

    reloaded = page.waitForEvent('load');
    writeFileSync(input, drawing('rgb(0, 255, 0)'));
    await reloaded;
    assert.deepEqual(await centreColour(page), [0, 255, 0, 255]);
    assert.equal(await page.locator('#lumetra-watch-error').count(), 0);
    assert.deepEqual(errors, []);

    // Only the loopback name the server listens on, and only files inside the folder.
    assert.equal(await request(url, '/art.html'), 200);
    assert.equal(await request(url, '/art.html', { Host: 'rebound.example' }), 403);
    assert.equal(await request(url, '/../secret.txt'), 404);
    assert.equal(await request(url, '/link.txt'), 404);
    assert.equal(await request(url, '/%2e%2e/%2e%2e/etc/passwd'), 404);
    assert.equal(await request(url, '/__lumetra/linked/0'), 404);
  } finally {
    await close();
    watch.child.kill('SIGINT');
  }
  const { code } = await watch.exited;
  assert.equal(code, 0);
  assert.equal(watch.lines.at(-1), 'stopped');
});

test('many saves leave the pictures of one page', async () => {
  const folder = freshFolder('lumetra-watch-');
  const input = path.join(folder, 'art.svg');
  writeFileSync(input, drawing('red', { withPicture: true }));
  const watch = startWatch([input]);
  try {
    await watch.waitForLines(/ exported art\.html /, 1);
    for (let save = 2; save <= 12; ++save) {
      writeFileSync(input, drawing(save % 2 ? 'red' : 'blue', { withPicture: true }));
      await watch.waitForLines(/ exported art\.html /, save);
    }
    const pictures = readdirSync(folder).filter((name) => name.endsWith('.png'));
    assert.equal(pictures.length, 1, `pictures left: ${pictures}`);
    assert.ok(readFileSync(path.join(folder, 'art.html'), 'utf8').includes(`src="${pictures[0]}"`));
  } finally {
    watch.child.kill('SIGINT');
  }
  assert.equal((await watch.exited).code, 0);
});
