// Runs the comparison over a list of files and summarises it by category.
import path from 'node:path';
import { readdirSync, rmSync, writeFileSync, mkdirSync } from 'node:fs';
import { PNG } from 'pngjs';
import { freshFolder } from '../support/browser.mjs';
import { mismatch, placement } from './compare.mjs';
import { referenceSize, renderPage, renderSvg } from './render.mjs';

const percent = (ratio) => `${(100 * ratio).toFixed(2)}%`;

export const bands = [
  { name: '<1%', below: 0.01 },
  { name: '1-5%', below: 0.05 },
  { name: '5-10%', below: 0.10 },
  { name: '>=10%', below: Infinity },
];

// One result per file: the trimmed and aligned mismatch ratio, the whole page's placement and
// mismatch (`whole`), or the reason nothing could be compared. `exportArgs` are added to the
// export (`--modern`); `scale` is the context's device scale factor, by which the pictures exceed
// the page's sizes.
export async function compareFiles(context, files, { keepDir, exportArgs, scale = 1 } = {}) {
  const results = [];
  for (const { group, category, file } of files) {
    const folder = freshFolder('lumetra-fidelity-');
    const result = { group, category, file, name: path.basename(file) };
    try {
      const expected = await renderSvg(context, file);
      const { png: actual, size, errors, warnings, isAnimated } = await renderPage(context, file, folder, { exportArgs });
      Object.assign(result, mismatch(expected, actual));
      result.ratioOnWhite = mismatch(expected, actual, { onWhite: true }).ratio;
      result.whole = placement(expected, actual, {
        expectedSize: referenceSize(file).map((side) => side * scale),
        actualSize: [size.width * scale, size.height * scale],
      });
      Object.assign(result, { errors, warnings, isAnimated });
      if (keepDir) {
        mkdirSync(keepDir, { recursive: true });
        const stem = path.join(keepDir, `${category}--${path.basename(file, '.svg')}`);
        writeFileSync(`${stem}.svg.png`, PNG.sync.write(expected));
        writeFileSync(`${stem}.page.png`, PNG.sync.write(actual));
      }
    } catch (error) {
      result.ratio = 1;
      result.failure = String(error.message ?? error).split('\n')[0];
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
    results.push(result);
  }
  return results;
}

// Every SVG fixture of a folder against Chromium's drawing of it: what went wrong with each file
// that cannot be compared, does not run, or differs by `allowedMismatch` of its pixels or more
// (with `overWhite`, over pixelmatch's backdrop or over white).
export async function fixtureFailures(context, dir, allowedMismatch,
  { keepDir, minimum = 1, overWhite = false, exportArgs, scale } = {}) {
  const files = readdirSync(dir).filter((name) => name.endsWith('.svg')).sort()
    .map((name) => ({ category: path.basename(dir), file: path.join(dir, name) }));
  if (files.length < minimum) return [`only ${files.length} fixtures in ${dir}`];
  return failuresOf(await compareFiles(context, files, { keepDir, exportArgs, scale }), allowedMismatch, { overWhite });
}

// The files of a comparison that could not be compared, do not run, or differ too much; each
// file's figures are printed on the way (over white in brackets).
export function failuresOf(results, allowedMismatch, { overWhite = false } = {}) {
  const figure = (r) => (overWhite ? Math.max(r.ratio, r.ratioOnWhite ?? r.ratio) : r.ratio);
  for (const r of results) {
    console.log(`${percent(r.ratio).padStart(8)} (${percent(r.ratioOnWhite ?? r.ratio)})  ${r.name}  offset ${r.offset}`);
  }
  return results.filter((r) => r.failure || r.errors?.length || !(figure(r) < allowedMismatch))
    .map((r) => `${r.name}: ${r.failure ?? (r.errors.length ? `script errors ${r.errors.join('; ')}`
      : `${percent(figure(r))} of the drawn pixels differ`)}`);
}

// Animated pages move away from the drawing by design (a wheel turns, a dot grows from nothing),
// so only static pages count towards the distribution; animated ones must still export and run.
// `key` names the figure: `ratio`, or `ratioOnWhite` for the comparison over white. `placed`
// counts, per category, the static pages whose whole canvas lies where the reference does.
export function summarise(results, key = 'ratio') {
  const categories = new Map();
  const placed = new Map();
  for (const r of results.filter((result) => !result.isAnimated)) {
    if (!categories.has(r.category)) {
      categories.set(r.category, bands.map(() => 0));
      placed.set(r.category, 0);
    }
    const counts = categories.get(r.category);
    counts[bands.findIndex((band) => (r[key] ?? r.ratio) < band.below)]++;
    if (r.whole?.placed) placed.set(r.category, placed.get(r.category) + 1);
  }
  const total = bands.map((_, i) => [...categories.values()].reduce((sum, counts) => sum + counts[i], 0));
  const placedTotal = [...placed.values()].reduce((sum, n) => sum + n, 0);
  const animated = results.filter((result) => result.isAnimated).length;
  return { categories, total, placed, placedTotal, count: results.length - animated, animated };
}

// Why a page is not placed: its canvas size or where its drawing starts, against the reference.
function misplacement(r) {
  if (r.failure) return `failed: ${r.failure}`;
  const { sizeOff, startOff } = r.whole;
  return `size ${sizeOff.join(',')} start ${startOff ? startOff.join(',') : 'one side empty'} (whole ${percent(r.whole.ratio)})`;
}

// One group of files (a corpus, or the examples): the distribution by category, the placed
// share, and the worst files both ways.
function reportGroup(results) {
  const summary = summarise(results);
  const { categories, total, count, animated, placed, placedTotal } = summary;
  const lines = [];
  const row = (name, counts, placedCount) => lines.push(`${name.padEnd(22)}${counts.map((c) => String(c).padStart(7)).join('')}` +
    `${`${placedCount}/${counts.reduce((a, b) => a + b, 0)}`.padStart(10)}`);
  lines.push(`${'category'.padEnd(22)}${bands.map((b) => b.name.padStart(7)).join('')}${'placed'.padStart(10)}`);
  for (const [name, counts] of categories) row(name, counts, placed.get(name));
  row('all', total, placedTotal);
  const shares = ({ total: counts }) => {
    const share = (n) => (count ? (100 * n / count).toFixed(1) : '0.0');
    return `${share(counts[0])}% under 1%, ${share(counts[0] + counts[1])}% under 5%, ${counts[3]} at 10% or more`;
  };
  lines.push(`${count} static files: ${shares(summary)}` +
    (animated ? ` (${animated} animated pages ran and were not compared)` : ''));
  lines.push(`over white: ${shares(summarise(results, 'ratioOnWhite'))}`);
  lines.push(`placed: ${placedTotal} of ${count} (${count ? (100 * placedTotal / count).toFixed(1) : '0.0'}%)`);
  const statics = results.filter((result) => !result.isAnimated);
  lines.push('worst (over white in brackets):');
  for (const r of [...statics].sort((a, b) => b.ratio - a.ratio).slice(0, 12)) {
    const detail = r.failure ? `failed: ${r.failure}` : `${percent(r.ratio)} (${percent(r.ratioOnWhite ?? r.ratio)})`;
    lines.push(`  ${detail.padEnd(12)} ${r.category}/${r.name}${r.errors?.length ? ` (script errors: ${r.errors.length})` : ''}`);
  }
  const unplaced = results.filter((r) => !r.whole?.placed);
  if (unplaced.length) lines.push('not placed (animated ones marked):');
  for (const r of unplaced) lines.push(`  ${r.category}/${r.name}${r.isAnimated ? ' [animated]' : ''}: ${misplacement(r)}`);
  return lines.join('\n');
}

// Each group of the results in turn, in the order they first appear.
export function report(results) {
  const groups = [...new Set(results.map((r) => r.group ?? r.category))];
  return groups.map((group) => `== ${group}\n${reportGroup(results.filter((r) => (r.group ?? r.category) === group))}`).join('\n\n');
}

// Against an earlier run (its --json results): the files whose trimmed mismatch grew by more
// than `margin`, and those that became placed or stopped being placed.
export function changesSince(before, results, { margin = 0.001 } = {}) {
  const earlier = new Map(before.map((r) => [r.file, r]));
  const lines = [];
  for (const r of results) {
    const b = earlier.get(r.file);
    if (!b) continue;
    if (r.ratio > b.ratio + margin) lines.push(`  worse  ${percent(b.ratio)} -> ${percent(r.ratio)}  ${r.group}/${r.category}/${r.name}`);
    if (!!b.whole?.placed !== !!r.whole?.placed) {
      lines.push(`  ${r.whole?.placed ? 'placed' : 'lost  '} ${r.group}/${r.category}/${r.name}${r.whole?.placed ? '' : `: ${misplacement(r)}`}`);
    }
  }
  return lines.length ? `changes since the earlier run:\n${lines.join('\n')}` : 'no changes since the earlier run';
}
