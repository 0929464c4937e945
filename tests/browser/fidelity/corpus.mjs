// Which files the fidelity suite compares: the bundled examples and the shared corpus, all of it
// or a fixed sample with every category in it.
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { projectRoot } from '../support/browser.mjs';

// LUMETRA_CORPUS, else the shared corpus beside the checkout, else the workplace's own copy (a
// clean checkout for CI may live elsewhere).
function findCorpus() {
  if (process.env.LUMETRA_CORPUS) return process.env.LUMETRA_CORPUS;
  const candidates = [path.resolve(projectRoot, '..', 'shared', 'corpus'), '/work/shared/corpus'];
  return candidates.find((dir) => existsSync(path.join(dir, 'manifest.tsv'))) ?? candidates[0];
}

export const corpusDir = findCorpus();
export const examplesDir = path.join(projectRoot, 'examples');

// Manifest rows: file, category and sha256, the columns the sample is drawn by.
function manifest() {
  const lines = readFileSync(path.join(corpusDir, 'manifest.tsv'), 'utf8').trim().split('\n');
  const header = lines[0].split('\t');
  const column = (name) => header.indexOf(name);
  return lines.slice(1).map((line) => {
    const cells = line.split('\t');
    return { file: cells[column('file')], category: cells[column('category')], sha: cells[column('sha256')] };
  });
}

// The sample takes, per category, the files whose content hashes sort first: fixed for a given
// corpus, and unrelated to names or sizes.
export function corpusFiles({ perCategory = Infinity } = {}) {
  if (!existsSync(path.join(corpusDir, 'manifest.tsv'))) return [];
  const byCategory = new Map();
  for (const row of manifest()) {
    if (!byCategory.has(row.category)) byCategory.set(row.category, []);
    byCategory.get(row.category).push(row);
  }
  const chosen = [];
  for (const [category, rows] of [...byCategory].sort(([a], [b]) => a.localeCompare(b))) {
    rows.sort((a, b) => a.sha.localeCompare(b.sha));
    for (const row of rows.slice(0, perCategory)) chosen.push({ category, file: path.join(corpusDir, row.file) });
  }
  return chosen;
}

export function exampleFiles() {
  if (!existsSync(examplesDir)) return [];
  return readdirSync(examplesDir).filter((name) => name.endsWith('.svg')).sort()
    .map((name) => ({ category: 'examples', file: path.join(examplesDir, name) }));
}
