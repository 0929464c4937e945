// Loads the scripts the exporter writes into a fresh vm context whose clock the test sets.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, readdirSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import vm from 'node:vm';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');

// The writer from the environment (as ctest sets it), else from a build folder of the checkout.
function writerPath() {
  if (process.env.LUMETRA_SCRIPT_WRITER) return process.env.LUMETRA_SCRIPT_WRITER;
  for (const entry of readdirSync(root)) {
    const candidate = join(root, entry, 'tests', 'node', 'write_animation_scripts');
    if (entry.startsWith('build') && existsSync(candidate)) return candidate;
  }
  throw new Error('write_animation_scripts not found: build the project or set LUMETRA_SCRIPT_WRITER');
}

let written;
export function writtenScripts() {
  if (!written) {
    const folder = mkdtempSync(join(tmpdir(), 'lumetra-scripts-'));
    execFileSync(writerPath(), [folder]);
    written = {
      support: readFileSync(join(folder, 'LumetraAnimation.js'), 'latin1'),
      debug: readFileSync(join(folder, 'debug-functions.js'), 'latin1'),
    };
  }
  return written;
}

// A context with the support script loaded; `Date` there reads the test's clock in milliseconds.
export function loadSupportScript(extraGlobals = {}) {
  const clock = { now: 0 };
  class ControlledDate {
    getTime() {
      return clock.now;
    }
  }
  const context = vm.createContext({ Date: ControlledDate, ...extraGlobals });
  vm.runInContext(writtenScripts().support, context);
  return { context, setTime: (milliseconds) => { clock.now = milliseconds; } };
}
