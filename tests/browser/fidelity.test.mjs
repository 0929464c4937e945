// The exported pages look like their SVGs: the CI sample of the fidelity suite (every example,
// three files per category of each corpus). Every corpus: node fidelity/run.mjs
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser } from './support/browser.mjs';
import { allCorpusFiles, exampleFiles } from './fidelity/corpus.mjs';
import { compareFiles, report, summarise } from './fidelity/suite.mjs';

const samplePerCategory = 3;
let results;
// The floors below were measured on the corpus and the examples; the extra corpus's sample must
// export and run, and is reported beside them.
let calibrated;

test('the sample exports and its pages run', async () => {
  const files = [...exampleFiles(), ...allCorpusFiles({ perCategory: samplePerCategory })];
  assert.ok(files.length > 0, 'no files to compare');
  const { context, close } = await launchBrowser();
  try {
    results = await compareFiles(context, files);
  } finally {
    await close();
  }
  console.log(report(results));
  calibrated = results.filter((r) => r.group !== 'corpus-extra');
  const failures = results.filter((r) => r.failure || r.errors?.length);
  assert.deepEqual(failures.map((r) => `${r.name}: ${r.failure ?? r.errors.join('; ')}`), []);
});

// Where the exporter stands on the sample (the goal is 98% under 1% and none at 10%; the report
// above prints the figures): a fall below this means something that worked broke. 23 of the 25
// static files are under 1%; two more sit just below it (one-decimal coordinates), so the floor
// leaves room for one of them to cross.
test('sampled pages match their SVG as well as they did', () => {
  assert.ok(results, 'the sample did not run');
  const { total, count } = summarise(calibrated);
  assert.ok(count >= 20, `only ${count} static files compared`);
  assert.ok(total[0] / count >= 0.88, `only ${total[0]} of ${count} under 1% mismatch`);
  assert.ok((total[0] + total[1]) / count >= 0.95, `only ${total[0] + total[1]} of ${count} under 5% mismatch`);
  assert.equal(total[3], 0, `${total[3]} of ${count} at 10% mismatch or more`);
});

// The same over white, as the page is seen, where semi-transparent differences show: 20 of the 25
// static files are under 1% there (the one-decimal files and blurred edges are not).
test('sampled pages match their SVG over white as well as they did', () => {
  assert.ok(results, 'the sample did not run');
  const { total, count } = summarise(calibrated, 'ratioOnWhite');
  assert.ok(total[0] / count >= 0.8, `only ${total[0]} of ${count} under 1% mismatch over white`);
  assert.ok((total[0] + total[1]) / count >= 0.95, `only ${total[0] + total[1]} of ${count} under 5% mismatch over white`);
  assert.equal(total[3], 0, `${total[3]} of ${count} at 10% mismatch or more over white`);
});

// The whole page where Chromium draws the SVG: every example, animated ones at their starting
// pose too, and all but one of the sampled static files (both corpora) have the drawing's size
// and place.
test('sampled pages have the drawing\'s size and place', () => {
  assert.ok(results, 'the sample did not run');
  const unplaced = (list) => list.filter((r) => !r.whole?.placed)
    .map((r) => `${r.name}: size ${r.whole?.sizeOff} start ${r.whole?.startOff}`);
  assert.deepEqual(unplaced(results.filter((r) => r.group === 'examples')), []);
  const statics = results.filter((r) => r.group !== 'examples' && !r.isAnimated);
  assert.ok(unplaced(statics).length <= 1, `not placed: ${unplaced(statics).join('; ')}`);
});
