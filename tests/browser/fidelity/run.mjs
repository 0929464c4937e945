#!/usr/bin/env node
// The whole corpus (or the CI sample with --sample) through export and Chromium, with the
// mismatch distribution by category:
//   node tests/browser/fidelity/run.mjs [--sample] [--category NAME] [--match TEXT] [--keep DIR] [--json FILE]
import { writeFileSync } from 'node:fs';
import { launchBrowser } from '../support/browser.mjs';
import { corpusFiles, exampleFiles } from './corpus.mjs';
import { compareFiles, report } from './suite.mjs';

export const samplePerCategory = 3;

const args = process.argv.slice(2);
const option = (name) => {
  const i = args.indexOf(name);
  return i >= 0 ? args[i + 1] : undefined;
};
let files = [...exampleFiles(), ...corpusFiles({ perCategory: args.includes('--sample') ? samplePerCategory : Infinity })];
if (option('--category')) files = files.filter((f) => f.category === option('--category'));
if (option('--match')) files = files.filter((f) => f.file.includes(option('--match')));

const { context, close } = await launchBrowser();
try {
  const results = await compareFiles(context, files, { keepDir: option('--keep') });
  console.log(report(results));
  if (option('--json')) writeFileSync(option('--json'), JSON.stringify(results, null, 1));
} finally {
  await close();
}
