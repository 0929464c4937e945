// Shared by the browser tests: Debian's Chromium through playwright-core, and the lumetra command.
import { chromium } from 'playwright-core';
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
export const projectRoot = path.resolve(here, '..', '..', '..');
export const buildDir = process.env.LUMETRA_BUILD_DIR ?? path.join(projectRoot, 'build');
export const lumetraCommand = path.join(buildDir, 'lumetra');

// The chromium on PATH (or LUMETRA_CHROMIUM); never a downloaded browser.
export function chromiumPath() {
  if (process.env.LUMETRA_CHROMIUM) return process.env.LUMETRA_CHROMIUM;
  for (const dir of (process.env.PATH ?? '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = path.join(dir, name);
      if (existsSync(candidate)) return candidate;
    }
  }
  throw new Error('chromium not found on PATH (set LUMETRA_CHROMIUM)');
}

// `deviceScaleFactor` 2 draws as a high-density screen does.
export async function launchBrowser({ deviceScaleFactor = 1 } = {}) {
  const userDataDir = mkdtempSync(path.join(tmpdir(), 'lumetra-chromium-'));
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--allow-file-access-from-files'];
  const context = await chromium.launchPersistentContext(userDataDir, {
    executablePath: chromiumPath(), headless: true, args, viewport: { width: 1200, height: 900 }, deviceScaleFactor,
  });
  const close = async () => {
    await context.close();
    rmSync(userDataDir, { recursive: true, force: true });
  };
  return { context, close };
}

export function freshFolder(prefix = 'lumetra-page-') {
  return mkdtempSync(path.join(tmpdir(), prefix));
}

// Runs `lumetra export INPUT -o OUTPUT --no-open [--debug] [--modern]` and returns the page path
// it printed.
export function exportPage(input, output, { debug = false, modern = false } = {}) {
  const args = ['export', input, '-o', output, '--no-open'];
  if (debug) args.push('--debug');
  if (modern) args.push('--modern');
  return execFileSync(lumetraCommand, args, { encoding: 'utf8' }).trim();
}

export function runLumetra(args) {
  return spawnSync(lumetraCommand, args, { encoding: 'utf8' });
}

// Opens a page and gathers every script error and console error it raises.
export async function openPage(context, pagePath, { clock } = {}) {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(`pageerror: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(`console: ${message.text()}`);
  });
  if (clock) await page.clock.install({ time: 0 });
  await page.goto(pathToFileURL(pagePath).href);
  await page.waitForLoadState('load');
  return { page, errors };
}
