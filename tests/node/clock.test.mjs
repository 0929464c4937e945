// The clock of the support script: delays, iterations, events, pauses and jumps.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { loadSupportScript } from './scripts.mjs';

// clock(duration, delay, direction, reverses, iterations, timingFunction, range, multiplier, offset)
function setUp(args) {
  const page = loadSupportScript();
  const c = page.context;
  const clock = new c.clock(...args(c));
  const events = [];
  for (const name of ['started', 'stopped', 'iterated', 'finished']) {
    clock[name].subscribe((sender, eventArgs) => events.push(eventArgs.message));
  }
  const at = (milliseconds) => {
    page.setTime(milliseconds);
    clock.update();
    return clock;
  };
  return { c, clock, events, at, setTime: page.setTime };
}

test('a new clock is stopped at its start, with its value already computed', () => {
  const { c, clock } = setUp((c) => [2, 0, -1, false, 0, c.linear, 10, 2, 0.5]);
  assert.equal(clock.isRunning, false);
  assert.equal(clock.t, 1.0);
  assert.equal(clock.value, 25);  // linear(1) * (10 * 2) + 10 * 0.5
  assert.equal(c.clocks.length, 1);
});

test('a delay holds t at the start of a forward or backward clock', () => {
  for (const [direction, start] of [[1, 0.0], [-1, 1.0]]) {
    const { clock, at } = setUp((c) => [2, 1, direction, false, 0, c.linear, 1, 1, 0]);
    at(0);
    clock.start();
    assert.equal(at(500).t, start);
    assert.equal(at(1000).t, start);
    assert.equal(at(1500).t, direction === 1 ? 0.25 : 0.75);
  }
});

test('a finite clock ends at t 1.0, stopped and finished, firing iterated, stopped, finished', () => {
  const { c, clock, events, at } = setUp((c) => [2, 0, 1, false, 1, c.quadEaseIn, 1, 3, 0.5]);
  at(0);
  clock.start();
  at(1000);
  assert.deepEqual(events, ['started']);
  at(2500);
  assert.deepEqual(events, ['started', 'iterated', 'stopped', 'finished']);
  assert.equal(clock.t, 1.0);
  assert.equal(clock.i, 0);
  assert.equal(clock.value, c.quadEaseIn(1.0) * 3 + 0.5);
  assert.equal(clock.isRunning, false);
  assert.equal(clock.isFinished, true);
  // A finished clock ignores everything but restart.
  for (const method of ['start', 'stop', 'toggle', 'rewind', 'fastForward', 'reverse']) clock[method]();
  assert.equal(clock.isRunning, false);
  assert.equal(events.length, 4);
  clock.restart();
  assert.equal(clock.isRunning, true);
  assert.equal(clock.isFinished, false);
});

test('an endless clock fires iterated at every new iteration and never finishes', () => {
  const { clock, events, at } = setUp((c) => [1, 0, 1, false, 0, c.linear, 1, 1, 0]);
  at(0);
  clock.start();
  for (const time of [500, 1200, 1300, 2100, 3600, 10050]) at(time);
  assert.deepEqual(events, ['started', 'iterated', 'iterated', 'iterated', 'iterated']);
  assert.equal(clock.i, 10);
  assert.ok(Math.abs(clock.t - 0.05) < 1e-9);
  assert.equal(clock.isFinished, false);
});

test('a reversing clock runs back in odd iterations and finishes at its start', () => {
  const { clock, at } = setUp((c) => [1, 0, 1, true, 2, c.linear, 1, 1, 0]);
  at(0);
  clock.start();
  assert.equal(at(250).t, 0.25);
  assert.equal(at(1250).d, -1);
  assert.equal(clock.t, 0.75);
  at(2500);
  assert.equal(clock.isFinished, true);
  assert.equal(clock.d, -1);
  assert.equal(clock.t, 0.0);
  assert.equal(clock.value, 0.0);
});

test('a stop and a later start resume where the clock stood', () => {
  const { clock, events, at, setTime } = setUp((c) => [2, 0, 1, false, 0, c.linear, 1, 1, 0]);
  at(0);
  clock.start();
  assert.equal(at(500).t, 0.25);
  clock.stop();
  setTime(5000);
  clock.update();
  assert.equal(clock.t, 0.25);
  clock.start();
  assert.equal(at(5500).t, 0.5);
  clock.toggle();
  assert.equal(clock.isRunning, false);
  clock.toggle();
  assert.equal(clock.isRunning, true);
  assert.deepEqual(events, ['started', 'stopped', 'started', 'stopped', 'started']);
});

test('reverse keeps the shown position and turns the direction of travel', () => {
  // Endless, not reversing, forward, at t 0.25 of iteration 3.
  const forward = setUp((c) => [1, 0, 1, false, 0, c.linear, 1, 1, 0]);
  forward.at(0);
  forward.clock.start();
  forward.at(3250);
  forward.clock.reverse();
  assert.equal(forward.clock.startTime, 3250 - 3750);  // position 3.75
  assert.ok(Math.abs(forward.at(3251).t - 0.249) < 1e-9);
  assert.ok(forward.at(3300).t < 0.249);

  // Reversing, in an odd iteration: moving backward at t 0.25.
  const reversing = setUp((c) => [1, 0, 1, true, 0, c.linear, 1, 1, 0]);
  reversing.at(0);
  reversing.clock.start();
  assert.equal(reversing.at(3750).t, 0.25);
  reversing.clock.reverse();
  assert.equal(reversing.clock.startTime, 3750 - 3250);  // position 3.25
  assert.ok(Math.abs(reversing.at(3751).t - 0.251) < 1e-9);
  assert.ok(reversing.at(3800).t > 0.251);
});

test('jumpTo places the start of an iteration, delay included; rewind and fastForward use it', () => {
  const stopped = setUp((c) => [2, 1, 1, false, 0, c.linear, 1, 1, 0]);
  stopped.setTime(10000);
  stopped.clock.jumpTo(2);
  assert.equal(stopped.clock.startTime, 10000 - 5000);
  stopped.clock.jumpTo(0.5);
  assert.equal(stopped.clock.startTime, 10000 - 2000);

  const { clock, at } = setUp((c) => [2, 1, 1, false, 0, c.linear, 1, 1, 0]);
  at(0);
  clock.start();
  at(4000);  // iteration 1 at t 0.5
  clock.rewind();
  assert.equal(clock.startTime, 4000 - 3000);
  clock.fastForward();
  assert.equal(clock.startTime, 4000 - 5000);
  assert.equal(at(4001).i, 2);
});

test('reset returns to the created state with value 0.0 until the next update', () => {
  const { clock, at } = setUp((c) => [1, 0, -1, false, 0, c.linear, 1, 1, 0]);
  at(0);
  clock.start();
  at(300);
  clock.reset();
  assert.deepEqual([clock.isRunning, clock.t, clock.i, clock.value, clock.startTime], [false, 1.0, 0, 0.0, 0]);
});

test('a function subscribed twice is called once per firing', () => {
  const { c } = setUp((c) => [1, 0, 1, false, 0, c.linear, 1, 1, 0]);
  const event = new c.customEvent('pinged');
  let calls = 0;
  const listener = () => calls++;
  event.subscribe(listener);
  event.subscribe(listener);
  event.fire(null, { message: event.eventName });
  event.fire(null, { message: event.eventName });
  assert.equal(calls, 2);
  assert.equal(event.eventName, 'pinged');
});

test('updateAllClocks updates every clock in creation order', () => {
  const page = loadSupportScript();
  const c = page.context;
  const first = new c.clock(1, 0, 1, false, 0, c.linear, 1, 1, 0);
  const second = new c.clock(2, 0, 1, false, 0, c.linear, 1, 1, 0);
  const seen = [];
  first.iterated.subscribe(() => seen.push('first'));
  second.iterated.subscribe(() => seen.push('second'));
  first.start();
  second.start();
  page.setTime(2500);
  c.updateAllClocks();
  assert.deepEqual(seen, ['first', 'second']);
  assert.equal(first.t, 0.5);
  assert.equal(second.t, 0.25);
});

test('the standard clock counts milliseconds', () => {
  const page = loadSupportScript();
  page.setTime(1234);
  assert.equal(page.context.timeProvider.ticks(), 1234);
  assert.equal(page.context.timeProvider.ticksPerSecond(), 1000);
});
