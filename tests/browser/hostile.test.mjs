// The hostile-document set (tests/fixtures/hostile) under hostile file names, exported in normal and
// debug mode and opened in Chromium: no script runs but the page's own (the payloads try
// `window.__pwned = 1` and `alert`), no element or event handler appears but the page's own, and the
// page raises no script error.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { copyFileSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { exportPage, freshFolder, launchBrowser, openPage, projectRoot } from './support/browser.mjs';

const hostileDir = path.join(projectRoot, 'tests', 'fixtures', 'hostile');
const documents = readdirSync(hostileDir).filter((name) => /\.(svg|json)$/.test(name));
// The page's title and folder come from its file name, which may hold anything but "/" and NUL.
const fileNames = ['q"uo\'te\\back', '--><!--<script>x', 'line\nbreak\r', 'ls\u2028ps\u2029', 'a&b<img src=x onerror=alert(1)>'];
const pageElements = ['HTML', 'HEAD', 'META', 'TITLE', 'SCRIPT', 'STYLE', 'BODY', 'CANVAS', 'IMG', 'P', 'UL', 'LI', 'A'];

const onePixelPng = Buffer.from('iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR4nGP4z8DwHwAFAAH/iZk9HQAAAABJRU5ErkJggg==',
  'base64');

const xmlEntities = { quot: '"', amp: '&', lt: '<', gt: '>', apos: "'" };
const xmlText = (text) => text.replace(/&(#x[0-9a-f]+|quot|amp|lt|gt|apos);/gi,
  (entity, name) => xmlEntities[name] ?? String.fromCodePoint(parseInt(name.slice(2), 16)));

// The documents link image files by hostile names ("linked..."): they are made next to the copy,
// so that the page draws them (a missing linked file is a different fault).
function writeLinkedFiles(documentPath, folder) {
  const text = readFileSync(documentPath, 'utf8');
  const names = documentPath.endsWith('.json')
    ? [...text.matchAll(/"file": ("linked(?:[^"\\]|\\.)*")/g)].map((match) => JSON.parse(match[1]))
    : [...text.matchAll(/href="(linked[^"]*)"/g)].map((match) => xmlText(match[1]));
  assert.ok(names.length > 0, `${documentPath}: no linked files`);
  for (const name of names) writeFileSync(path.join(folder, name), onePixelPng);
}

// Everything the DOM holds that the exporter does not write itself; runs in the page.
function foreignContent(elements) {
  const found = [];
  const scripts = [...document.scripts];
  if (scripts.length > 2) found.push(`${scripts.length} script elements`);
  for (const script of scripts) {
    const source = script.getAttribute('src');
    if (source !== null && source !== 'LumetraAnimation.js') found.push(`script source ${source}`);
  }
  for (const element of document.querySelectorAll('*')) {
    if (!elements.includes(element.tagName)) found.push(`element ${element.tagName}`);
    for (const attribute of element.attributes) {
      const isPageHandler = element.tagName === 'BODY' && attribute.name === 'onload' && attribute.value === 'init()';
      if (attribute.name.startsWith('on') && !isPageHandler) found.push(`${element.tagName} ${attribute.name}`);
    }
  }
  if (window.__pwned !== undefined) found.push('window.__pwned was set');
  if (window.__alerts > 0) found.push('alert was called');
  return found;
}

test('hostile documents neither run script nor add elements, in normal and debug mode', async () => {
  assert.equal(documents.length, 4, 'hostile documents missing');
  const { context, close } = await launchBrowser();
  await context.addInitScript(() => {
    window.__alerts = 0;
    window.alert = () => { window.__alerts += 1; };
  });
  try {
    for (const debug of [false, true]) {
      for (const name of documents) {
        for (const fileName of fileNames) {
          const label = `${name} as ${JSON.stringify(fileName)}${debug ? ' (debug)' : ''}`;
          const folder = freshFolder('lumetra-hostile-');
          const input = path.join(folder, fileName + path.extname(name));
          copyFileSync(path.join(hostileDir, name), input);
          writeLinkedFiles(input, folder);
          const pagePath = exportPage(input, path.join(folder, `${fileName}.html`), { debug });
          // Names reach a page in debug mode at the latest.
          if (debug) assert.ok(readFileSync(pagePath, 'utf8').includes('__pwned'), `${label}: no payload in the page`);
          const { page, errors } = await openPage(context, pagePath);
          const dialogs = [];
          page.on('dialog', async (dialog) => { dialogs.push(dialog.message()); await dialog.dismiss(); });
          await page.waitForTimeout(150);
          assert.deepEqual(await page.evaluate(foreignContent, pageElements), [], label);
          assert.deepEqual(dialogs, [], `${label}: a dialog opened`);
          assert.deepEqual(errors, [], `${label}: script errors`);
          await page.close();
        }
      }
    }
  } finally {
    await close();
  }
});
