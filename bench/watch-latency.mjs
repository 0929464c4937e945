// How long a save takes to reach the browser under `lumetra watch`: for each example, the time
// from writing the drawing to the answer of the page's wait for the next export, against the
// time of a single `lumetra export` of the same drawing (medians of several saves).
// Usage: node bench/watch-latency.mjs [BUILD_DIR] [SAVES]
import { spawn, spawnSync } from 'node:child_process';
import { copyFileSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const lumetra = path.join(process.argv[2] ?? path.join(root, 'build'), 'lumetra');
const saves = Number(process.argv[3] ?? 10);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function measure(example) {
  const folder = mkdtempSync(path.join(tmpdir(), 'lumetra-watch-bench-'));
  const input = path.join(folder, path.basename(example));
  copyFileSync(example, input);
  const single = [];
  for (let i = 0; i < 5; ++i) {
    const start = performance.now();
    spawnSync(lumetra, ['export', input, '-o', path.join(folder, 'single.html'), '--no-open']);
    single.push(performance.now() - start);
  }
  const watch = spawn(lumetra, ['watch', input, '--no-open'], { stdio: ['ignore', 'pipe', 'ignore'] });
  let out = '';
  const exported = () => (out.match(/ exported /g) ?? []).length;
  watch.stdout.on('data', (chunk) => { out += chunk; });
  while (exported() < 1) await new Promise((resolve) => setTimeout(resolve, 10));
  const base = out.split('\n')[0].replace(/\/[^/]*$/, '');
  const text = readFileSync(example, 'utf8');
  const latencies = [];
  let generation = JSON.parse(await (await fetch(`${base}/__lumetra/wait?since=-1`)).text()).generation;
  for (let save = 0; save < saves; ++save) {
    const answer = fetch(`${base}/__lumetra/wait?since=${generation}`).then((response) => response.json());
    await new Promise((resolve) => setTimeout(resolve, 50));
    const start = performance.now();
    writeFileSync(input, `${text}\n<!-- save ${save} -->\n`);
    generation = (await answer).generation;
    latencies.push(performance.now() - start);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  watch.kill('SIGINT');
  await new Promise((resolve) => watch.on('exit', resolve));
  rmSync(folder, { recursive: true, force: true });
  return { latency: median(latencies), single: median(single) };
}

const examples = readdirSync(path.join(root, 'examples')).filter((name) => /\.(svg|json)$/.test(name));
console.log('example                    save to served   single export   difference (ms, medians)');
for (const name of examples) {
  const { latency, single } = await measure(path.join(root, 'examples', name));
  console.log(`${name.padEnd(26)} ${latency.toFixed(1).padStart(14)} ${single.toFixed(1).padStart(15)} ${(latency - single).toFixed(1).padStart(12)}`);
}
