// Animated pages in Chromium with the page's clock in the test's hands: spin, ride, trigger and
// debug scrubbing, measured from the pixels of the canvas.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { centroid, pixelsOf } from './support/canvas-pixels.mjs';
import { exportPage, freshFolder, launchBrowser, projectRoot } from './support/browser.mjs';

const examples = path.join(projectRoot, 'examples');
const fixtures = path.join(projectRoot, 'tests', 'browser', 'fixtures');

// The page with its clock paused at 1 s before it loads, so init() and every clock start then.
async function openAnimated(context, source, { debug = false } = {}) {
  const pagePath = exportPage(source, path.join(freshFolder(), 'page.html'), { debug });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.clock.install({ time: 0 });
  await page.clock.pauseAt(1000);
  await page.goto(pathToFileURL(pagePath).href);
  return { page, errors };
}

let browser;
test.before(async () => {
  browser = await launchBrowser();
});
test.after(async () => {
  await browser.close();
});

test('a wheel spinning once in 4 seconds stands a quarter turn on after 1 second', async () => {
  const { page, errors } = await openAnimated(browser.context, path.join(examples, 'spinning-wheel.svg'));
  const red = [230, 57, 70];  // the marker dot, at the top of the wheel when the page starts
  await page.clock.runFor(17);  // the first frame
  const [x0, y0] = centroid(await pixelsOf(page, red));
  assert.ok(Math.hypot(x0 - 160, y0 - 58) < 4, `dot starts at ${x0}, ${y0}`);
  await page.clock.runFor(1000 - 17);
  const [x1, y1] = centroid(await pixelsOf(page, red));
  const degrees = (Math.atan2(y1 - 160, x1 - 160) * 180) / Math.PI;  // screen angle: 0 right, 90 down
  assert.ok(Math.abs(degrees - 0) < 2, `dot stands at ${degrees.toFixed(1)} degrees (${x1}, ${y1})`);
  await page.clock.runFor(3000);
  const [x4, y4] = centroid(await pixelsOf(page, red));
  assert.ok(Math.hypot(x4 - 160, y4 - 58) < 3, `after a whole turn the dot is at ${x4}, ${y4}`);
  assert.deepEqual(errors, []);
  await page.close();
});

test('a spinning bottom layer, the only one, turns about the centre of its own art', async () => {
  const { page, errors } = await openAnimated(browser.context, path.join(fixtures, 'spinning-bottom-layer.svg'));
  const red = [255, 0, 0];
  // A quarter turn a second, clockwise on screen, about (100, 100), 28 from it: top, right,
  // bottom. The distance from the centre must hold exactly; the angle within a few frames.
  await page.clock.runFor(17);
  const wrong = [];
  for (const [second, expectedDegrees] of [[0, -90], [1, 0], [2, 90]]) {
    if (second > 0) await page.clock.runFor(1000);
    const [x, y] = centroid(await pixelsOf(page, red));
    const radius = Math.hypot(x - 100, y - 100);
    const degrees = (Math.atan2(y - 100, x - 100) * 180) / Math.PI;  // screen angle: 0 right, 90 down
    if (!(Math.abs(radius - 28) < 2 && Math.abs(degrees - expectedDegrees) < 6)) {
      wrong.push(`at ${second} s the dot is at ${x.toFixed(1)}, ${y.toFixed(1)}`);
    }
  }
  assert.deepEqual(wrong, []);
  assert.deepEqual(errors, []);
  await page.close();
});

// The rider's centre after each step (the first frame, then each given time in milliseconds),
// on the canvas of a page 400 wide.
async function ridePositions(file, steps) {
  const { page, errors } = await openAnimated(browser.context, path.join(fixtures, file));
  const blue = [0, 0, 255];
  const width = await page.evaluate(() => document.getElementById('canvas').width);
  assert.equal(width, 400, 'the page is the drawing\'s width');
  await page.clock.runFor(17);
  const positions = [centroid(await pixelsOf(page, blue))];
  for (const step of steps) {
    await page.clock.runFor(step);
    positions.push(centroid(await pixelsOf(page, blue)));
  }
  assert.deepEqual(errors, []);
  await page.close();
  return positions;
}

// The rider stays on the track at each of three times. Across the track it must be exact; along
// it, on its way, within `along` units: the frame drawn last can be some frames before the time
// asked for, and the samples keep their curve parameter to two decimals. At rest (the start, or
// the end once the ride is over) it must be exact both ways.
test('tracks ride as drawn: an unpainted one, and one that runs off the page', async () => {
  const cases = [
    { file: 'unpainted-track.svg', steps: [1000 - 17, 1200],
      expected: [{ x: 50, y: 150 }, { x: 200, y: 150, along: 15 }, { x: 350, y: 150 }] },
    { file: 'edge-track.svg', steps: [1000 - 17, 1000],
      expected: [{ x: 20, y: 100 }, { x: 130, y: 100, along: 15 }, { x: 240, y: 100, along: 15 }] },
  ];
  const wrong = [];
  for (const { file, steps, expected } of cases) {
    const positions = await ridePositions(file, steps);
    for (const [i, { x, y, along = 2 }] of expected.entries()) {
      const [px, py] = positions[i];
      if (!(Math.abs(px - x) < along && Math.abs(py - y) < 2)) {
        wrong.push(`${file}: position ${i} is ${px.toFixed(1)}, ${py.toFixed(1)}, not ${x}, ${y}`);
      }
    }
  }
  assert.deepEqual(wrong, []);
});

test('a ball riding a curved motion path covers equal distances in equal times', async () => {
  const { page, errors } = await openAnimated(browser.context, path.join(fixtures, 'ball-ride.svg'));
  const blue = [0, 0, 255];
  await page.clock.runFor(17);  // the first frame shows the start of the path
  const positions = [centroid(await pixelsOf(page, blue))];
  for (let step = 0; step < 16; step++) {
    await page.clock.runFor(250);
    positions.push(centroid(await pixelsOf(page, blue)));
  }
  const [startX, startY] = positions[0];
  const [endX, endY] = positions[positions.length - 1];
  assert.ok(Math.hypot(startX - 40, startY - 320) < 2, `starts at ${startX}, ${startY}`);
  assert.ok(Math.hypot(endX - 560, endY - 200) < 2, `ends at ${endX}, ${endY}`);
  // Quarter-second steps of about 44 units. The page keeps each sample's curve parameter to two
  // decimals and interpolates it between samples 50 units apart, which leaves steps within about
  // 12% of the mean; stepping the parameter evenly instead gives steps from 22 to 89 units.
  const steps = positions.slice(1).map(([x, y], i) => Math.hypot(x - positions[i][0], y - positions[i][1]));
  const mean = steps.reduce((a, b) => a + b) / steps.length;
  for (const [i, length] of steps.entries()) {
    assert.ok(Math.abs(length - mean) < 0.15 * mean, `step ${i} is ${length.toFixed(1)}, mean ${mean.toFixed(1)}`);
  }
  assert.deepEqual(errors, []);
  await page.close();
});

test('a trigger starts the second animation when the first finishes', async () => {
  const { page, errors } = await openAnimated(browser.context, path.join(examples, 'trigger-chain.svg'));
  const green = [42, 157, 143];
  const blue = [0, 48, 73];
  const area = async (colour) => (await pixelsOf(page, colour)).length;
  const full = Math.PI * 50 * 50;
  await page.clock.runFor(500);
  assert.equal(await area(green), 0, 'green grows before red has finished');
  await page.clock.runFor(1000);  // red finished at 1 s; green half-way
  const halfGrown = await area(green);
  assert.ok(halfGrown > 0.15 * full && halfGrown < 0.35 * full, `green covers ${halfGrown} pixels at 1.5 s`);
  assert.equal(await area(blue), 0, 'blue grows before green has finished');
  await page.clock.runFor(1000);
  assert.ok((await area(green)) > 0.95 * full, 'green has grown fully');
  assert.ok((await area(blue)) > 0.15 * full, 'blue grows once green has finished');
  assert.deepEqual(errors, []);
  await page.close();
});

test('in a debug page, moving the mouse scrubs the time', async () => {
  const { page, errors } = await openAnimated(browser.context, path.join(examples, 'spinning-wheel.svg'),
    { debug: true });
  await page.clock.resume();  // frames run on real time; the clocks read the mouse
  const canvas = await page.locator('#canvas').boundingBox();
  // A click 8 pixels down the 320-pixel canvas sets a window of 8 / 320 * 120 = 3 seconds across
  // its width; the mouse x then picks the time, and the wheel turns once in 4 seconds.
  await page.mouse.click(canvas.x, canvas.y + 8);
  const angleAt = async (x) => {
    await page.mouse.move(canvas.x + x, canvas.y + 8);
    await page.waitForTimeout(100);
    return page.evaluate(() => wheel.rotateClock.value);
  };
  for (const x of [80, 160, 40]) {
    const seconds = (x / 320) * 3;
    const angle = await angleAt(x);
    assert.ok(Math.abs(angle - (seconds / 4) * 2 * Math.PI) < 0.02, `at x ${x} (${seconds} s) the angle is ${angle}`);
  }
  assert.deepEqual(errors, []);
  await page.close();
});
