// The Android package's own site, played as its shell serves it (shell.mjs): at the shell's origin,
// with the shell's types, no service worker and no network. A first start played with touches to a
// saved cover that a reload finds; then the shell's ways out: the device's back key opens the exit
// dialog, its yes closes the app through the shell's port, and an outside address (through the
// grown-ups' gate) is handed to the shell instead of opening in the page. No test may see a page error.
// Run: npm run test:apk (after bash scripts/android.sh).
import {test, before, after} from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {browserFixture, reload, command, dump, touch, pointOf, waitForScene, shown, answerAgeGate, playToSavedCover, BG} from './browser.mjs';
import {origin, unpackSite, serveAsShell, connectShell, pressBack, shellTypes} from './shell.mjs';

const web = browserFixture({served: false, shots: path.join('..', '..', 'build', 'android', 'shots')});
let site;

before(() => { site = unpackSite(); });
after(() => {
  if (site) fs.rmSync(path.dirname(path.dirname(site)), {recursive: true, force: true});
});

// A phone in the app: the shell's origin and rules, and no service worker (none can run there).
async function app() {
  let refused;
  const heard = [];
  const opened = await web.game({url: origin + '/', more: {serviceWorkers: 'block'}, scene: null,
                                 prepare: async (context) => { refused = await serveAsShell(context, site); }});
  await connectShell(opened.page, heard);
  return {...opened, refused, heard};
}

// A file the shell does not know by its ending goes out as plain bytes, which the WebView takes for
// nothing but data (a stylesheet or a script so served is refused).
test('the shell names a type for every kind of file the package carries', () => {
  const {byEnding} = shellTypes();
  const unknown = fs.readdirSync(site).filter((f) => !byEnding.some(([ending]) => f.endsWith(ending)));
  assert.deepEqual(unknown, [], 'files whose ending ShellClient.typeOf does not know');
});

test('in the app a first start plays with touches to a saved cover, and a reload finds it', {timeout: 240000}, async () => {
  const {context, page, errors, refused, heard} = await app();
  let d = await waitForScene(page, 'Menu');
  assert.ok(shown(d, BG + 'AgeGate'), 'the age gate asks on a first start');
  assert.deepEqual(d.log.filter((line) => line.startsWith('Text')), [], 'every text has its font');
  assert.equal(await page.evaluate(() => navigator.serviceWorker ? navigator.serviceWorker.getRegistrations().then((r) => r.length) : 0), 0,
               'no service worker is asked for');
  await answerAgeGate(page);
  const saved = await playToSavedCover(page, (name) => web.shot(page, `apk-${name}`));
  await page.evaluate(() => window.dressup.persisted());

  await reload(page);
  await connectShell(page, heard);
  await waitForScene(page, 'Menu');
  await command(page, 'wait 0.5');
  d = await dump(page);
  assert.ok(!shown(d, BG + 'AgeGate'), 'the answered age gate does not ask again');
  assert.equal(d.saves, saved, 'the saved cover is back');
  assert.deepEqual(errors, []);
  assert.deepEqual(refused, [], 'nothing is asked of any other address');
  assert.deepEqual(heard, [], 'nothing asked of the shell');
  await context.close();
});

// The open gate's task answered with touches on its keys, as a grown-up would.
async function answerGrownUpGate(page, control) {
  const d = await dump(page);
  const gate = d.objects.find((o) => o.path === control).components.GrownUpGate;
  assert.equal(gate.taskDigits.length, 3, 'the gate asks');
  for (const digit of gate.taskDigits) await touch(page, `${BG}GrownUpGate/Card/Keys/Key${gate.keyDigits.indexOf(digit)}`);
}

test('in the app the back key opens the exit dialog, yes closes the app, and links leave through the shell', {timeout: 120000}, async () => {
  const {context, page, errors, refused, heard} = await app();
  await waitForScene(page, 'Menu');
  await answerAgeGate(page);
  const dialog = BG + 'MenuClose/ExitDialog';

  assert.ok(await pressBack(page), 'the page has its history entry for the back key');
  await command(page, 'frames 3');
  assert.ok(shown(await dump(page), dialog), 'the back key opens the exit dialog');
  await touch(page, dialog + '/Card/No');
  assert.ok(!shown(await dump(page), dialog), 'no closes it');

  // The maker's other games: the gate first, then the address goes to the shell, not into the page.
  const popups = [];
  context.on('page', (p) => popups.push(p.url()));
  await touch(page, BG + 'More');
  assert.deepEqual(heard, [], 'the gate asks before anything leaves');
  await answerGrownUpGate(page, BG + 'More');
  await command(page, 'frames 2');
  assert.equal(heard.length, 1);
  assert.match(heard[0], /^open https:\/\/play\.google\.com\/store\/apps\/developer\?id=/);
  assert.equal(page.url(), origin + '/', 'the page stays where it is');
  assert.deepEqual(popups, [], 'no window opens');

  assert.ok(await pressBack(page));
  await command(page, 'frames 3');
  // The game stops at once, so the touch is made without waiting for frames after it.
  const yes = pointOf(await dump(page), dialog + '/Card/Yes');
  await page.touchscreen.tap(yes.x, yes.y);
  // The game writes its preferences and they are stored before the shell is asked to close.
  for (let waited = 0; heard.length < 2 && waited < 5000; waited += 100) await page.waitForTimeout(100);
  assert.equal(heard[1], 'quit', 'yes closes the app');
  assert.deepEqual(errors, []);
  assert.deepEqual(refused, []);
  await context.close();
});
