// Browser benchmark: time to the first drawn frame of an exported page against Chromium's own
// drawing of the same SVG, alternating the two in one browser.
//   node bench/first-draw.mjs INPUT.svg [runs] [--modern]
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { exportPage, freshFolder, launchBrowser } from '../tests/browser/support/browser.mjs';

const isModern = process.argv.includes('--modern');
const [input, runsText] = process.argv.slice(2).filter((arg) => arg !== '--modern');
if (!input) {
  console.error('usage: node bench/first-draw.mjs INPUT.svg [runs] [--modern]');
  process.exit(2);
}
const runs = Number(runsText ?? 5);
const pagePath = exportPage(path.resolve(input), path.join(freshFolder(), 'page.html'), { modern: isModern });

// Milliseconds from navigation start until a frame after the load event has been produced, so
// the page's init() drawing (or the SVG's rasterization) is included.
async function firstFrame(page, url) {
  await page.goto(url, { waitUntil: 'load' });
  return page.evaluate(() => new Promise((resolve) => {
    requestAnimationFrame(() => requestAnimationFrame(() => resolve(performance.now())));
  }));
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const { context, close } = await launchBrowser();
try {
  const page = await context.newPage();
  const canvasTimes = [];
  const svgTimes = [];
  await firstFrame(page, pathToFileURL(pagePath).href);  // warm-up
  for (let i = 0; i < runs; ++i) {
    canvasTimes.push(await firstFrame(page, pathToFileURL(pagePath).href));
    svgTimes.push(await firstFrame(page, pathToFileURL(path.resolve(input)).href));
  }
  const canvas = median(canvasTimes);
  const svg = median(svgTimes);
  console.log(`page first frame ${canvas.toFixed(0)} ms, SVG first frame ${svg.toFixed(0)} ms, ratio ${(canvas / svg).toFixed(2)}`);
} finally {
  await close();
}
