#!/usr/bin/env node
// Every corpus (or the CI sample with --sample) through export and Chromium, with the mismatch
// distribution and the placed share by category, each corpus on its own:
//   node tests/browser/fidelity/run.mjs [--sample] [--corpus NAME] [--category NAME] [--match TEXT]
//     [--keep DIR] [--json FILE] [--against EARLIER.json] [--modern] [--scale FACTOR]
// --against lists the files whose trimmed mismatch grew or whose placement changed since a run
// saved with --json. --modern compares the modern page; --scale draws both at that device scale
// factor, as a high-density screen does.
import { readFileSync, writeFileSync } from 'node:fs';
import { launchBrowser } from '../support/browser.mjs';
import { allCorpusFiles, exampleFiles } from './corpus.mjs';
import { changesSince, compareFiles, report } from './suite.mjs';

export const samplePerCategory = 3;

const args = process.argv.slice(2);
const option = (name) => {
  const i = args.indexOf(name);
  return i >= 0 ? args[i + 1] : undefined;
};
let files = [...exampleFiles(), ...allCorpusFiles({ perCategory: args.includes('--sample') ? samplePerCategory : Infinity })];
if (option('--corpus')) files = files.filter((f) => f.group === option('--corpus'));
if (option('--category')) files = files.filter((f) => f.category === option('--category'));
if (option('--match')) files = files.filter((f) => f.file.includes(option('--match')));

const scale = Number(option('--scale') ?? 1);
const exportArgs = args.includes('--modern') ? ['--modern'] : [];
const { context, close } = await launchBrowser({ deviceScaleFactor: scale });
try {
  const results = await compareFiles(context, files, { keepDir: option('--keep'), exportArgs, scale });
  console.log(report(results));
  if (option('--against')) console.log(changesSince(JSON.parse(readFileSync(option('--against'), 'utf8')), results));
  if (option('--json')) writeFileSync(option('--json'), JSON.stringify(results, null, 1));
} finally {
  await close();
}
