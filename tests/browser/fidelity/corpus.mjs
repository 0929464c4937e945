// Which files the fidelity suite compares: the bundled examples and the shared corpora (the
// corpus and its extra files, from the same sources and none of them a near-copy of the other),
// all of them or a fixed sample with every category in it.
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { projectRoot } from '../support/browser.mjs';

export const corpusNames = ['corpus', 'corpus-extra'];

// LUMETRA_CORPUS (or LUMETRA_CORPUS_EXTRA), else the shared folder beside the checkout, else the
// workplace's own copy (a clean checkout for CI may live elsewhere).
function findCorpus(name) {
  const variable = `LUMETRA_${name.toUpperCase().replace('-', '_')}`;
  if (process.env[variable]) return process.env[variable];
  const candidates = [path.resolve(projectRoot, '..', 'shared', name), `/work/shared/${name}`];
  return candidates.find((dir) => existsSync(path.join(dir, 'manifest.tsv'))) ?? candidates[0];
}

export const corpusDir = findCorpus('corpus');
export const examplesDir = path.join(projectRoot, 'examples');

// Manifest rows: file, category and sha256, the columns the sample is drawn by.
function manifest(dir) {
  const lines = readFileSync(path.join(dir, 'manifest.tsv'), 'utf8').trim().split('\n');
  const header = lines[0].split('\t');
  const column = (name) => header.indexOf(name);
  return lines.slice(1).map((line) => {
    const cells = line.split('\t');
    return { file: cells[column('file')], category: cells[column('category')], sha: cells[column('sha256')] };
  });
}

// The sample takes, per category, the files whose content hashes sort first: fixed for a given
// corpus, and unrelated to names or sizes. Each file is tagged with its corpus as `group`.
export function corpusFiles({ perCategory = Infinity, corpus = 'corpus' } = {}) {
  const dir = findCorpus(corpus);
  if (!existsSync(path.join(dir, 'manifest.tsv'))) return [];
  const byCategory = new Map();
  for (const row of manifest(dir)) {
    if (!byCategory.has(row.category)) byCategory.set(row.category, []);
    byCategory.get(row.category).push(row);
  }
  const chosen = [];
  for (const [category, rows] of [...byCategory].sort(([a], [b]) => a.localeCompare(b))) {
    rows.sort((a, b) => a.sha.localeCompare(b.sha));
    for (const row of rows.slice(0, perCategory)) chosen.push({ group: corpus, category, file: path.join(dir, row.file) });
  }
  return chosen;
}

// Every corpus, one after the other.
export function allCorpusFiles({ perCategory = Infinity } = {}) {
  return corpusNames.flatMap((corpus) => corpusFiles({ perCategory, corpus }));
}

export function exampleFiles() {
  if (!existsSync(examplesDir)) return [];
  return readdirSync(examplesDir).filter((name) => name.endsWith('.svg')).sort()
    .map((name) => ({ group: 'examples', category: 'examples', file: path.join(examplesDir, name) }));
}
