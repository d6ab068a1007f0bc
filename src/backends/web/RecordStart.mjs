// Records which functions of the program the splash runs (SplitProgram.cmake): the built site opened
// in chromium on a phone, with Emscripten's recording copy of the program served in place of the
// program and every later data package (and the program's second part) held back, so the splash
// plays and waits for them as on a slow connection, with the events a page may see meanwhile; after a
// few seconds of it the record is read out of the program's memory (binaryen's __write_profile) into OUT.
//   node RecordStart.mjs SITE RECORDING.wasm OUT
import fs from 'node:fs';
import path from 'node:path';
import vm from 'node:vm';
import {launch, phone} from '../../../tests/web/browser.mjs';
import {serve} from '../../../tests/web/serve.mjs';

const [site, recording, out] = process.argv.slice(2);
const SECONDS = 3;

const list = {};
vm.runInNewContext(fs.readFileSync(path.join(site, 'packages.js'), 'utf8'), {self: list});
const later = new Set(list.dressupPackages.slice(1).flatMap((p) => [p.data, p.index]));
later.add('dressup.deferred.wasm');

const browser = await launch();
const server = await serve(site, 0);
try {
  const context = await phone(browser);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  await page.route('**/*', (route) => {
    const name = new URL(route.request().url()).pathname.split('/').pop();
    if (name === 'dressup.wasm') return route.fulfill({contentType: 'application/wasm', body: fs.readFileSync(recording)});
    if (later.has(name)) return undefined;   // held back: never answered
    return route.continue();
  });
  await page.goto(`http://127.0.0.1:${server.address().port}/`);
  await page.evaluate(() => window.dressup.ready);
  // What may happen to a page while its splash is up, each handled by the first part: the browser's
  // bars come and go (the page is resized), the child touches the screen, the page goes to the
  // background and back, a desktop's mouse and keys.
  await page.waitForTimeout(500);
  await page.setViewportSize({width: 393, height: 760});
  await page.waitForTimeout(300);
  await page.setViewportSize({width: 393, height: 852});
  // Twice within a frame: SDL drops the first of two resizes still waiting in its queue.
  await page.setViewportSize({width: 393, height: 700});
  await page.setViewportSize({width: 393, height: 852});
  await page.touchscreen.tap(196, 426);
  await page.mouse.move(100, 100);
  await page.mouse.down();
  await page.mouse.up();
  await page.mouse.wheel(0, 10);
  await page.keyboard.press('Shift');
  await page.evaluate(() => {
    window.dispatchEvent(new FocusEvent('blur'));
    document.dispatchEvent(new Event('visibilitychange'));
    window.dispatchEvent(new FocusEvent('focus'));
  });
  await page.waitForTimeout(SECONDS * 1000 - 800);
  // Last, as the page is closed or loaded again: what the program does as it goes.
  await page.evaluate(() => window.dispatchEvent(new Event('beforeunload')));
  const record = await page.evaluate(() => {
    const size = 1 << 20, at = Module._malloc(size);
    const length = Module.asm.__write_profile(at, size);
    return Array.from(HEAPU8.subarray(at, at + length));
  });
  if (errors.length) throw new Error('the page reported: ' + errors.join('; '));
  fs.writeFileSync(out, Buffer.from(record));
  console.log(`RecordStart: ${record.length} bytes recorded over the splash's first ${SECONDS} s`);
} finally {
  await browser.close();
  server.close();
}

