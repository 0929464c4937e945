// Loads the page's scripts from their files in the tree (the exporter embeds these very bytes)
// into a fresh vm context whose clock the test sets.
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import vm from 'node:vm';

const scriptFolder = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'export', 'functions', 'scripts');

function script(name) {
  return readFileSync(join(scriptFolder, name), 'latin1');
}

let scripts;
// The support script file, and the debug functions as a debug page holds them.
export function pageScripts() {
  if (!scripts) {
    scripts = {
      support: script('LumetraAnimation.js'),
      debug: '\n\n' + script('debug-plot-functions.js') + '\n\n' + script('debug-clock-functions.js'),
    };
  }
  return scripts;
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
  vm.runInContext(pageScripts().support, context, { filename: 'LumetraAnimation.js' });
  return { context, setTime: (milliseconds) => { clock.now = milliseconds; } };
}
