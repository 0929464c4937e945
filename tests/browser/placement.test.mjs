// The whole-page measure of the fidelity suite: when a canvas counts as placed on its reference.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { placement } from './fidelity/compare.mjs';

// A transparent picture with one opaque square of `side` pixels at (x, y).
function picture(width, height, square) {
  const data = new Uint8Array(width * height * 4);
  if (square) {
    for (let y = square.y; y < square.y + square.side; y++) {
      for (let x = square.x; x < square.x + square.side; x++) data.set([0, 0, 0, 255], (y * width + x) * 4);
    }
  }
  return { width, height, data };
}

const reference = picture(20, 10, { x: 4, y: 3, side: 5 });

test('a page is placed only when its size and its drawing\'s start are within a pixel', () => {
  const cases = [
    { name: 'the same picture', actual: picture(20, 10, { x: 4, y: 3, side: 5 }), placed: true, ratio: 0 },
    { name: 'a pixel to the right', actual: picture(20, 10, { x: 5, y: 3, side: 5 }), placed: true },
    { name: 'two pixels down', actual: picture(20, 10, { x: 4, y: 5, side: 5 }), placed: false },
    { name: 'a canvas a pixel wider', actual: picture(21, 10, { x: 4, y: 3, side: 5 }), placed: true, ratio: 0 },
    { name: 'a canvas two pixels taller', actual: picture(20, 12, { x: 4, y: 3, side: 5 }), placed: false, ratio: 0 },
    { name: 'nothing drawn', actual: picture(20, 10), placed: false, ratio: 1 },
  ];
  for (const { name, actual, placed, ratio } of cases) {
    const result = placement(reference, actual);
    assert.equal(result.placed, placed, name);
    if (ratio !== undefined) assert.equal(result.ratio, ratio, name);
  }
});

test('the whole pictures are compared where they lie, without aligning them', () => {
  const shifted = placement(reference, picture(20, 10, { x: 6, y: 3, side: 5 }));
  // Two of the five columns overlap: 15 of 35 drawn pixels agree.
  assert.equal(shifted.ratio, 20 / 35);
  assert.deepEqual(shifted.startOff, [2, 0]);
});

test('the sizes given win over the pictures\' own, and two empty pictures of one size are placed', () => {
  assert.equal(placement(picture(8, 8), picture(8, 8)).placed, true);
  const capped = placement(reference, reference, { expectedSize: [20, 10], actualSize: [5000, 10] });
  assert.equal(capped.placed, false);
  assert.deepEqual(capped.sizeOff, [4980, 0]);
});
