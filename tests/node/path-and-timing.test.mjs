// The per-frame motion-path step, the curve helpers and the timing functions.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { loadSupportScript } from './scripts.mjs';

// A motion path as the page's constructor builds it, on a clock the test drives by hand.
function motionPath(c, points, linear, segmentT) {
  const path = { points, linear, segmentT, lastValue: -1.0, x: 0, y: 0, orientation: 0.0 };
  path.pathClock = new c.clock(4, 0, 1, false, 1, c.linear, linear.length - 1, 1, 0);
  path.update = c.updatePath;
  return path;
}

// Two straight segments: down the y axis to (0, 30), then along x to (30, 30).
const corner = [
  [[0, 0], [0, 10], [0, 20], [0, 30]],
  [[0, 30], [10, 30], [20, 30], [30, 30]],
];
const cornerSamples = [[0, 0.0, 0.0], [0, 0.5, 0.25], [1, 0.0, 0.5], [1, 0.5, 0.75], [1, 1.0, 1.0]];

test('a value beyond the last sample is clamped to it', () => {
  const { context: c } = loadSupportScript();
  const path = motionPath(c, corner, cornerSamples, [0.5, 1.0]);
  path.pathClock.value = 9;
  path.update();
  assert.deepEqual([path.x, path.y, path.lastValue], [30, 30, 4]);
  assert.equal(path.orientation, 0);  // at u 1.0: from the second control point to the end
  path.pathClock.value = -2;
  path.update();
  assert.deepEqual([path.x, path.y, path.lastValue], [0, 0, 0]);
});

test('at u 0.0 the orientation points towards the first control point, turned round backward', () => {
  const { context: c } = loadSupportScript();
  const path = motionPath(c, corner, cornerSamples, [0.5, 1.0]);
  path.pathClock.value = 0;
  path.update();
  assert.equal(path.orientation, Math.PI / 2);
  path.pathClock.d = -1;
  path.pathClock.value = 2;  // the start anchor of the second segment
  path.update();
  assert.deepEqual([path.x, path.y], [0, 30]);
  assert.equal(path.orientation, Math.PI);  // pointing back along -x
});

test('between samples u is interpolated, across a segment end too', () => {
  const { context: c } = loadSupportScript();
  const path = motionPath(c, corner, cornerSamples, [0.5, 1.0]);
  path.pathClock.value = 0.5;  // halfway between u 0.0 and 0.5 of segment 0
  path.update();
  assert.ok(Math.abs(path.y - c.bezier(0.25, 0, 10, 20, 30)) < 1e-12);
  assert.ok(Math.abs(path.orientation - Math.PI / 2) < 1e-12);
  // Samples at distances 0.4 and 0.6 straddle the corner at 0.5.
  const straddling = motionPath(c, corner, [[0, 0, 0], [0, 0.8, 0.4], [1, 0.2, 0.6], [1, 1, 1]], [0.5, 1.0]);
  straddling.pathClock.value = 1.25;  // distance 0.45: still on the first segment, at u 0.9
  straddling.update();
  assert.ok(Math.abs(straddling.x) < 1e-12);
  assert.ok(Math.abs(straddling.y - c.bezier(0.9, 0, 10, 20, 30)) < 1e-12);
  straddling.pathClock.value = 1.75;  // distance 0.55: on the second segment, at u 0.1
  straddling.update();
  assert.ok(Math.abs(straddling.x - c.bezier(0.1, 0, 10, 20, 30)) < 1e-12);
  assert.ok(Math.abs(straddling.y - 30) < 1e-12);
  assert.ok(Math.abs(straddling.orientation) < 1e-12);
});

test('the path update advances its own clock after reading it, and skips an unchanged value', () => {
  const page = loadSupportScript();
  const c = page.context;
  const path = motionPath(c, corner, cornerSamples, [0.5, 1.0]);
  path.pathClock.start();
  page.setTime(1000);  // a quarter of 4 seconds: value 1 of 4
  path.update();
  assert.equal(path.lastValue, 0);  // showed the value before this update
  assert.equal(path.pathClock.value, 1);
  path.x = 'untouched';
  path.pathClock.stop();
  path.update();
  path.update();
  assert.equal(path.lastValue, 1);
  path.x = 'untouched';
  path.update();
  assert.equal(path.x, 'untouched');
});

test('a single stand-in sample keeps the position', () => {
  const { context: c } = loadSupportScript();
  const path = motionPath(c, [[[0, 0], [0, 0], [0, 0], [0, 0]]], [[0, 0.0, 0.0]], [1.0]);
  path.pathClock.value = 0.7;
  path.update();
  assert.deepEqual([path.x, path.y], [0, 0]);
  assert.ok(Number.isFinite(path.orientation));
});

test('curve helpers', () => {
  const { context: c } = loadSupportScript();
  assert.equal(c.bezier(0, 1, 2, 3, 4), 1);
  assert.equal(c.bezier(1, 1, 2, 3, 4), 4);
  assert.equal(c.bezier(0.5, 0, 0, 10, 10), 5);
  assert.equal(c.quadratic(2, 0, 5, 10), 10);  // clamped to 1
  assert.equal(c.quadratic(-1, 3, 5, 10), 3);
  assert.equal(c.slope(0, 0, 0, 5), Math.PI / 2);
  assert.equal(c.followOrientation(0, 0, 1, 0, 1), 0);
  assert.equal(c.followOrientation(0, 0, 1, 0, -1), Math.PI);
});

const easings = [
  'linear', 'sineEaseIn', 'sineEaseOut', 'sineEaseInOut', 'quintEaseIn', 'quintEaseOut', 'quintEaseInOut',
  'quartEaseIn', 'quartEaseOut', 'quartEaseInOut', 'circEaseIn', 'circEaseOut', 'circEaseInOut', 'quadEaseIn',
  'quadEaseOut', 'quadEaseInOut', 'cubicEaseIn', 'cubicEaseOut', 'cubicEaseInOut', 'bounceEaseOut', 'bounceEaseIn',
  'bounceEaseInOut', 'expoEaseIn', 'expoEaseOut', 'expoEaseInOut',
];

test('every easing function runs from 0 to 1', () => {
  const { context: c } = loadSupportScript();
  for (const name of easings) {
    assert.ok(Math.abs(c[name](0)) < 1e-3, `${name}(0) = ${c[name](0)}`);
    assert.ok(Math.abs(c[name](1) - 1) < 1e-12, `${name}(1) = ${c[name](1)}`);
    assert.ok(Math.abs(c[name](0.5) - 0.5) < 0.5, name);
  }
  assert.equal(c.expoEaseIn(0), 0);
  assert.equal(c.expoEaseOut(1), 1);
  assert.equal(c.expoEaseInOut(0), 0);
  assert.equal(c.expoEaseInOut(1), 1);
  assert.equal(c.bounceEaseInOut(0.5), 0.5);
});

test('step functions and the clock tick', () => {
  const { context: c } = loadSupportScript();
  assert.deepEqual([c.zeroStep(-1), c.zeroStep(0), c.zeroStep(0.001), c.zeroStep(1)], [0, 0, 1, 1]);
  assert.deepEqual([c.halfStep(0.49), c.halfStep(0.5), c.halfStep(1)], [0, 1, 1]);
  assert.deepEqual([c.oneStep(0.999), c.oneStep(1.0), c.oneStep(2)], [0, 1, 1]);
  assert.equal(c.clockTick(0.999), 59 / 60);
  assert.equal(c.clockTick(0.5), 0.5);
  for (let i = 0; i < 20; i++) {
    const r = c.random(0.3);
    assert.ok(r >= 0 && r < 1);
    assert.ok(c.randomLimit(0.3) < 0.3);
  }
});
