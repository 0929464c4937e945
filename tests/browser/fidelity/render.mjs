// Both renderings of one SVG file in Chromium: the file itself in an <img> at the size the
// importer gives the page, and the page lumetra exports from it, each whole and at its place.
import { readFileSync, writeFileSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { PNG } from 'pngjs';
import { runLumetra } from '../support/browser.mjs';

const cssPixels = { px: 1, pt: 4 / 3, pc: 16, mm: 96 / 25.4, cm: 96 / 2.54, in: 96, '': 1 };

function lengthInPixels(text) {
  const match = /^\s*([+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?)\s*(px|pt|pc|mm|cm|in|em|ex|%)?\s*$/.exec(text ?? '');
  if (!match) return null;
  const unit = match[2] ?? '';
  if (unit === '%') return null;
  const factor = unit === 'em' ? 16 : unit === 'ex' ? 8 : cssPixels[unit];
  const value = Number(match[1]) * factor;
  return value > 0 ? value : null;
}

// The root viewport as the importer sizes it: width and height, else the view box, else 300 × 150;
// with the view box and how it is fitted in (preserveAspectRatio), which exactSizeAttributes needs.
export function rootSize(svgText) {
  const tag = /<(?:svg:)?svg\b[^>]*>/s.exec(svgText)?.[0] ?? '';
  const attribute = (name) => new RegExp(`\\s${name}\\s*=\\s*("([^"]*)"|'([^']*)')`).exec(tag)?.slice(2).find((v) => v !== undefined);
  let width = lengthInPixels(attribute('width'));
  let height = lengthInPixels(attribute('height'));
  const numbers = (attribute('viewBox') ?? '').trim().split(/[\s,]+/).map(Number);
  const viewBox = numbers.length === 4 && numbers.every(Number.isFinite) && numbers[2] > 0 && numbers[3] > 0
    ? { x: numbers[0], y: numbers[1], width: numbers[2], height: numbers[3] } : null;
  if (viewBox) {
    if (width === null && height === null) [width, height] = [viewBox.width, viewBox.height];
    else if (width === null) width = height * viewBox.width / viewBox.height;
    else if (height === null) height = width * viewBox.height / viewBox.width;
  }
  const [align = 'xMidYMid', meetOrSlice = 'meet'] = (attribute('preserveAspectRatio') ?? '').trim().split(/\s+/)
    .filter((word) => word && word !== 'defer');
  return { width: width ?? 300, height: height ?? 150, viewBox, align, isSlice: meetOrSlice === 'slice' };
}

// The reference's box of whole pixels, [width, height]: what the page's canvas should measure.
export function referenceSize(svgPath) {
  const { width, height } = rootSize(readFileSync(svgPath, 'utf8'));
  return [Math.ceil(width), Math.ceil(height)];
}

const maxSide = 4096;

async function fitViewport(page, width, height) {
  await page.setViewportSize({ width: Math.min(maxSide, Math.max(64, Math.ceil(width) + 16)),
    height: Math.min(maxSide, Math.max(64, Math.ceil(height) + 16)) });
}

async function shoot(page, locator, width, height) {
  await fitViewport(page, width, height);
  return PNG.sync.read(await locator.screenshot({ omitBackground: true, animations: 'disabled' }));
}

// The page's top left box of whole pixels: what an image of that size shows, however its
// drawing is placed in it.
async function shootBox(page, width, height) {
  await fitViewport(page, width, height);
  const clip = { x: 0, y: 0, width: Math.min(maxSide, Math.ceil(width)), height: Math.min(maxSide, Math.ceil(height)) };
  return PNG.sync.read(await page.screenshot({ clip, omitBackground: true, animations: 'disabled' }));
}

const svgNamespace = 'http://www.w3.org/2000/svg';

// Chromium snaps an image's box to whole pixels and fits the drawing to that box: a 793.33 pixel
// wide SVG would be drawn 0.08% too wide, its right edge off by more than half a pixel against
// the page, which draws at 1:1. So the box is made whole and a transform maps the drawing in it
// back onto the drawing at its own size: the view box fitted into each, as preserveAspectRatio
// says (scaled alike on both axes and aligned, or stretched by "none"). A drawing without a view
// box is stretched to the box, as if its own size were its view box with "none".
function fitOf(size, boxWidth, boxHeight) {
  const { viewBox: box, align, isSlice } = size;
  if (!box) return { x: boxWidth / size.width, y: boxHeight / size.height, dx: 0, dy: 0 };
  if (align === 'none') return { x: boxWidth / box.width, y: boxHeight / box.height, dx: 0, dy: 0 };
  const scale = (isSlice ? Math.max : Math.min)(boxWidth / box.width, boxHeight / box.height);
  const share = (axis) => ({ Min: 0, Mid: 0.5, Max: 1 })[new RegExp(`${axis}(Min|Mid|Max)`).exec(align)?.[1] ?? 'Mid'];
  return { x: scale, y: scale, dx: share('x') * (boxWidth - box.width * scale) - box.x * scale,
    dy: share('Y') * (boxHeight - box.height * scale) - box.y * scale };
}

export function exactSizeAttributes(size) {
  const { width, height } = size;
  const [boxWidth, boxHeight] = [Math.ceil(width), Math.ceil(height)];
  const attributes = `width="${boxWidth}" height="${boxHeight}"`;
  const inBox = fitOf(size, boxWidth, boxHeight), exact = fitOf(size, width, height);
  const [kx, ky] = [exact.x / inBox.x, exact.y / inBox.y];
  // A block, so that an image shorter than a line of text is not set down on the line's baseline.
  return `${attributes} style="display:block;transform-origin:0 0;` +
    `transform:matrix(${kx},0,0,${ky},${exact.dx - inBox.dx * kx},${exact.dy - inBox.dy * ky})"`;
}

// The SVG as Chromium draws it: the whole box of whole pixels that holds the drawing at its exact
// size, drawn where it lies in that box. A file that forgets the SVG namespace is no SVG to a
// browser (it shows a broken image); its reference is drawn from a copy that declares it.
export async function renderSvg(context, svgPath) {
  let text = readFileSync(svgPath, 'utf8');
  const size = rootSize(text);
  const { width, height } = size;
  const folder = mkdtempSync(path.join(tmpdir(), 'lumetra-svg-'));
  try {
    let source = svgPath;
    const isNamespaced = new RegExp(`<(?:svg:)?svg\\b[^>]*xmlns(?::svg)?\\s*=\\s*["']${svgNamespace}`, 's').test(text);
    if (!isNamespaced) {
      text = text.replace(/<svg\b/, `<svg xmlns="${svgNamespace}"`);
      source = path.join(folder, path.basename(svgPath));
      writeFileSync(source, text);
    }
    const holder = path.join(folder, 'holder.html');
    writeFileSync(holder, '<!DOCTYPE html><html><body style="margin:0;background:transparent">' +
      `<img id="art" src="${pathToFileURL(source).href}" ${exactSizeAttributes(size)}></body></html>`);
    const page = await context.newPage();
    try {
      await page.goto(pathToFileURL(holder).href);
      await page.waitForFunction(() => document.getElementById('art').complete);
      return await shootBox(page, width, height);
    } finally {
      await page.close();
    }
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// Exports the page (with the extra export arguments given); its warnings are counted, not shown.
function exportQuietly(svgPath, folder, exportArgs = []) {
  const pagePath = path.join(folder, 'page.html');
  const run = runLumetra(['export', svgPath, '-o', pagePath, '--no-open', ...exportArgs]);
  if (run.status !== 0) throw new Error(`lumetra export failed: ${run.stderr.trim()}`);
  return { pagePath, warnings: run.stderr.split('\n').filter((line) => line.includes('warning:')).length };
}

// The exported page's whole main canvas after its first frame (the page's clock held, so animated
// pages show their starting pose), with its size on the page, any script errors it raised and
// whether it animates.
export async function renderPage(context, svgPath, folder, { exportArgs } = {}) {
  const { pagePath, warnings } = exportQuietly(svgPath, folder, exportArgs);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  try {
    await page.clock.install({ time: 0 });
    await page.clock.pauseAt(1000);
    await page.goto(pathToFileURL(pagePath).href);
    await page.waitForLoadState('load');
    await page.clock.runFor(17);
    const size = await page.evaluate(() => {
      // The size on the page, which the backing store of a dense screen's page exceeds.
      const box = document.getElementById('canvas').getBoundingClientRect();
      return { width: box.width, height: box.height };
    });
    const isAnimated = await page.evaluate(() => document.querySelector('script[src="LumetraAnimation.js"]') !== null);
    const png = await shoot(page, page.locator('#canvas'), size.width, size.height);
    return { png, size, errors, warnings, isAnimated };
  } finally {
    await page.close();
  }
}
