// A deploy in progress, tested in a real browser (Debian's chromium): while a new build's files are
// copied over the old one's, a server hands out files of both side by side. The service worker caches
// a version whole or not at all (a worker that finds one file of another version never takes over,
// and the one before keeps serving its own build, online and offline); a page beside a program or
// data of another version never starts the mix, loads again until it finds one version whole, and
// does not loop: a mix that stays is said to be one, after a few tries.
// Run: npm test (after bash scripts/web.sh --build-only).
import {test, before, after} from 'node:test';
import assert from 'node:assert/strict';
import crypto from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {launch, phone, screens, waitForScene, waitUntil, siteDir} from './browser.mjs';
import {serve} from './serve.mjs';

let browser, scratch, oldSite, newSite;
const NEW = '0123456789abcdef';

const sha256 = (bytes) => crypto.createHash('sha256').update(bytes).digest('hex');
const versionOf = (dir) => /const VERSION = '([0-9a-f]+)'/.exec(fs.readFileSync(path.join(dir, 'page.js'), 'utf8'))[1];

// Another build made from the shipped one, as the build would stamp it: the page, the package list,
// the program (its script and the custom section at the end of both parts of its wasm) say another version, one
// data package's index differs, and the worker's manifest lists the new files' hashes. A changed
// file loses its Brotli copy (the server then compresses it itself).
function makeNewVersion(from, to, version) {
  fs.cpSync(from, to, {recursive: true});
  const old = versionOf(from);
  const at = (f) => path.join(to, f);
  const edit = (f, change) => {
    fs.writeFileSync(at(f), change(fs.readFileSync(at(f), 'utf8')));
    fs.rmSync(at(f + '.br'), {force: true});
  };
  edit('dressup-menu.json', (t) => t + '\n');
  for (const f of ['page.js', 'dressup.js', 'packages.js']) edit(f, (t) => t.replaceAll(old, version));
  const oldIndex = sha256(fs.readFileSync(path.join(from, 'dressup-menu.json')));
  edit('packages.js', (t) => t.replace(oldIndex, sha256(fs.readFileSync(at('dressup-menu.json')))));
  for (const part of ['dressup.wasm', 'dressup.deferred.wasm']) {
    const wasm = fs.readFileSync(at(part));
    assert.equal(wasm.subarray(wasm.length - 16).toString('ascii'), old, `${part} ends with its version`);
    wasm.write(version, wasm.length - 16, 'ascii');
    fs.writeFileSync(at(part), wasm);
    fs.rmSync(at(part + '.br'), {force: true});
  }
  edit('sw.js', (t) => t.replace(`const VERSION = '${old}'`, `const VERSION = '${version}'`)
    .replace(/'([^']+)': '[0-9a-f]{64}'/g, (m, f) => `'${f}': '${sha256(fs.readFileSync(at(f)))}'`));
}

// A served folder that starts as a copy of `from`; `deploy(files, source)` copies files over it, each
// with its Brotli copy if the source has one (and without the old one if not).
async function siteServed(from) {
  const dir = fs.mkdtempSync(path.join(scratch, 'served-'));
  fs.cpSync(from, dir, {recursive: true});
  const server = await serve(dir, 0);
  const copy = (source, f) => {
    fs.copyFileSync(path.join(source, f), path.join(dir, f));
    if (fs.existsSync(path.join(source, f + '.br'))) fs.copyFileSync(path.join(source, f + '.br'), path.join(dir, f + '.br'));
    else fs.rmSync(path.join(dir, f + '.br'), {force: true});
  };
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    deploy(files, source = newSite) { for (const f of files) if (!f.endsWith('.br')) copy(source, f); },
    close() { server.close(); },
  };
}

// A page with its loads counted and its warnings and errors collected.
async function watched(context) {
  const page = await context.newPage();
  const seen = {loads: 0, warnings: [], errors: []};
  page.on('load', () => { ++seen.loads; });
  page.on('pageerror', (e) => seen.errors.push(String(e)));
  page.on('console', (m) => {
    if (m.type() === 'error') seen.errors.push(m.text());
    if (m.type() === 'warning') seen.warnings.push(m.text());
  });
  return {page, seen};
}

// Waits (up to `seconds`) for `check` to hold in the test.
async function until(what, seconds, check) {
  for (let waited = 0; waited < seconds; waited += 0.1) {
    if (await check()) return;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  throw new Error(`${what} within ${seconds} s`);
}
// The game up on its menu, in whatever load of the page is current.
async function started(page, seconds = 30) {
  await waitUntil(page, () => Boolean(window.Module && Module.calledRun), null, {timeout: seconds * 1000});
  await page.evaluate(() => window.dressup.ready);
  await waitForScene(page, 'Menu');
  return page.evaluate(() => window.dressup.version);
}

before(async () => {
  scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'dressup-deploy-'));
  oldSite = path.join(scratch, 'old');
  newSite = path.join(scratch, 'new');
  fs.cpSync(siteDir, oldSite, {recursive: true});
  makeNewVersion(oldSite, newSite, NEW);
  browser = await launch();
});
after(async () => {
  await browser?.close();
  fs.rmSync(scratch, {recursive: true, force: true});
});

const mixes = [
  {name: 'the old page beside the new program', first: ['dressup.js', 'dressup.wasm', 'dressup.deferred.wasm'], said: /dressup\.(js|wasm) is version/},
  {name: 'the new page beside the old program', first: ['index.html', 'page.js', 'packages.js'], said: /dressup\.(js|wasm) is version/},
  {name: 'the new program and page beside an old data package',
   first: ['index.html', 'page.js', 'packages.js', 'dressup.js', 'dressup.wasm', 'dressup.deferred.wasm'],
   said: /dressup-menu\.json is of another version/},
  // Found only after the first frame, when the program's second part comes.
  {name: 'the new page, program and data beside the old second part of the program',
   first: fs.readdirSync(siteDir).filter((f) => !f.startsWith('dressup.deferred.wasm')), said: /dressup\.deferred\.wasm is version/},
];
for (const mix of mixes) {
  test(`a first visit in the middle of a deploy (${mix.name}) never starts the mix and starts the new version once it is whole`, async () => {
    const site = await siteServed(oldSite);
    site.deploy(mix.first);
    // A first visit: no worker yet, everything comes from the server.
    const context = await phone(browser, screens.phone, {serviceWorkers: 'block'});
    const {page, seen} = await watched(context);
    await page.goto(site.url);
    await until('the page did not find the mix', 20, () => seen.warnings.some((w) => mix.said.test(w)));
    // The rest of the deploy lands before the page loads again.
    site.deploy(fs.readdirSync(newSite));
    await until('the page did not load again', 20, () => seen.loads >= 2);
    assert.equal(await started(page), NEW);
    const loads = seen.loads;
    assert.ok(loads >= 2 && loads <= 3, `loaded ${loads} times`);
    await page.waitForTimeout(3000);
    assert.equal(seen.loads, loads, 'no load again once one version is whole');
    assert.deepEqual(seen.errors, []);
    await context.close();
    site.close();
  });
}

test('a site that stays mixed is loaded again a few times, then says the game could not start', async () => {
  const site = await siteServed(oldSite);
  site.deploy(['dressup.wasm']);
  const context = await phone(browser, screens.phone, {serviceWorkers: 'block'});
  const {page, seen} = await watched(context);
  await page.goto(site.url);
  await waitUntil(page, () => document.getElementById('message').textContent !== '', null, {timeout: 40000});
  assert.match(await page.evaluate(() => document.getElementById('message').textContent), /could not start/);
  assert.equal(seen.loads, 5, 'the first load and four more');
  await page.waitForTimeout(4000);
  assert.equal(seen.loads, 5, 'and no more');
  assert.equal(await page.evaluate(() => Boolean(Module.calledRun)), false, 'the mixed program never ran');
  assert.deepEqual(seen.errors, []);
  await context.close();
  site.close();
});

test('a worker that installs in the middle of a deploy never takes over: the old build keeps the game going online and offline, and the whole new build then does', async () => {
  const site = await siteServed(oldSite);
  const context = await phone(browser);
  const {page, seen} = await watched(context);
  await page.goto(site.url);
  await waitUntil(page, () => navigator.serviceWorker.controller !== null, null, {timeout: 60000});
  const old = versionOf(oldSite);
  assert.deepEqual(await page.evaluate(() => caches.keys()), ['dressup-' + old]);
  // The browser looks for a new worker, as it does at each visit; resolves with the caches after
  // the new one (if any) has either taken over or been refused.
  const update = () => page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    await registration.update().catch(() => {});
    const worker = registration.installing || registration.waiting;
    if (worker) {
      await new Promise((resolve) => {
        const settled = () => worker.state === 'activated' || worker.state === 'redundant';
        if (settled()) resolve();
        else worker.addEventListener('statechange', () => { if (settled()) resolve(); });
      });
    }
    return caches.keys();
  });
  const startsAs = async (version) => {
    await page.reload();
    assert.equal(await started(page), version);
  };

  // Half the deploy, the worker last: the old worker still serves the old build whole.
  site.deploy(['dressup.js', 'dressup.wasm', 'dressup-menu.json', 'packages.js']);
  assert.deepEqual(await update(), ['dressup-' + old], 'the old worker is unchanged');
  await startsAs(old);
  // The new worker arrives while the page is still old: its install finds page.js of another
  // version, and its partial cache is dropped.
  site.deploy(['sw.js']);
  assert.deepEqual(await update(), ['dressup-' + old], 'the refused worker left the old build cached');
  await startsAs(old);
  await context.setOffline(true);
  await startsAs(old);
  await context.setOffline(false);

  // The deploy done: the new worker installs whole and takes over.
  site.deploy(fs.readdirSync(newSite));
  assert.deepEqual(await update(), ['dressup-' + NEW]);
  await startsAs(NEW);
  await context.setOffline(true);
  await startsAs(NEW);
  const loads = seen.loads;
  await page.waitForTimeout(3000);
  assert.equal(seen.loads, loads, 'no load again');
  assert.ok(!seen.warnings.some((w) => /another version|is version/.test(w)), 'no page ever saw a mix');
  assert.deepEqual(seen.errors, []);
  await context.close();
  site.close();
});
