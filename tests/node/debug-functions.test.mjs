// The debug page's scrubbing time source and its overlays of motion paths.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import vm from 'node:vm';
import { pageScripts } from './scripts.mjs';

// The debug functions in a page-like context: the main canvas and the debug clock as globals.
function debugPage(globals = {}) {
  const canvas = { width: 400, height: 200, offsetLeft: 10, offsetTop: 20 };
  const document = { body: { scrollLeft: 0, scrollTop: 0 }, documentElement: { scrollLeft: 5, scrollTop: 0 } };
  const context = vm.createContext({ canvas, document, ...globals });
  vm.runInContext(pageScripts().support + pageScripts().debug + '\nvar debug = new debugClock();', context);
  return context;
}

test('a click sets the time window from its height; the mouse position picks the time', () => {
  const c = debugPage();
  assert.equal(c.debug.ticks(), 0);  // no click, no movement
  assert.equal(c.debug.timeRange, 0.0);
  c.getMouseLocation({ clientX: 205, clientY: 120 });  // canvas point (200, 100): the middle
  c.setDebugClock();
  assert.equal(c.debug.ticks(), 30000);
  assert.equal(c.debug.timeRange, 60);
  c.getMouseLocation({ clientX: 405, clientY: 20 });
  assert.equal(c.debug.ticks(), 60000);  // the window stays until the next click
  c.setDebugClock();
  assert.equal(c.debug.ticks(), 0);  // clicked at the top: a window of 0 seconds
  assert.equal(c.debug.ticksPerSecond(), 1000);
});

test('a clock on the debug time source follows the mouse back and forth', () => {
  const c = debugPage();
  const clock = new c.clock(10, 0, 1, false, 0, c.linear, 1, 1, 0);
  clock.timeProvider = c.debug;
  c.getMouseLocation({ clientX: 5, clientY: 220 });  // left edge, bottom: 120 s window
  c.setDebugClock();
  clock.start();
  c.getMouseLocation({ clientX: 5 + 20, clientY: 0 });  // 20 / 400 of 120 s = 6 s
  clock.update();
  assert.ok(Math.abs(clock.t - 0.6) < 1e-9);
  c.getMouseLocation({ clientX: 5 + 10, clientY: 0 });
  clock.update();
  assert.ok(Math.abs(clock.t - 0.3) < 1e-9);
});

test('overlays mark every segment start and the last anchor of the last path only', () => {
  const rects = [];
  const ctx = { save() {}, restore() {}, fillRect: (x, y, w, h) => rects.push([x, y, w, h]) };
  const animations = [
    { points: [[[0, 0], [1, 1], [2, 2], [10, 0]]], linear: [[0, 0, 0], [0, 1, 1]] },
    { points: [[[20, 0], [20, 0], [30, 0], [30, 0]], [[30, 0], [30, 0], [40, 0], [40, 0]]], linear: [[1, 1, 1]] },
  ];
  const c = debugPage({ animations });
  c.plotAnchorPoints(ctx);
  assert.deepEqual(rects, [[-2, -2, 5, 5], [18, -2, 5, 5], [28, -2, 5, 5], [38, -2, 5, 5]]);
  rects.length = 0;
  c.plotLinearPoints(ctx);
  assert.deepEqual(rects, [[-1, -1, 3, 3], [9, -1, 3, 3], [39, -1, 3, 3]]);
});
