// What the browser keeps of the game, tested in a real browser (Debian's chromium): two tabs of the
// game share one IndexedDB and lose nothing of each other's; a save the browser refuses (its quota,
// no IndexedDB at all) shows the failure sign and a later one can succeed; the site's data cleared
// while playing does not stop the next save; persistent storage is asked once something is kept; web
// links open with no hold on the page. No test may see a page error (a policy violation is one).
// Run: npm test (after bash scripts/web.sh --build-only).
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {browserFixture, open, reload, waitUntil, command, dump, object, waitForScene, answerAgeGate, BG} from './browser.mjs';

const web = browserFixture();

const MAGAZINE = 5;

// Straight to the cover editor with photo 1 on the cover and `frame` presses of the frame button, so
// each cover is told apart by its frame.
async function coverWithFrame(page, frame) {
  await command(page, `call ${BG}Transition:Tranzition.LoadNextScene ${MAGAZINE}`);
  await waitForScene(page, 'Magazine');
  await command(page, 'wait 0.5');
  await command(page, `tap ${BG}Thumb1`);
  for (let k = 0; k < frame; ++k) await command(page, `tap ${BG}Tools/Frame`);
}

// Taps Save and waits for what the player then sees: 'saved' (Done shows) or 'failed' (the sign).
async function save(page) {
  await command(page, `tap ${BG}Save`);
  for (let waited = 0; waited < 10; waited += 0.25) {
    const d = await dump(page);
    if (object(d, BG + 'Done').activeInHierarchy) return 'saved';
    if (object(d, BG + 'SaveFailedSign').activeInHierarchy) return 'failed';
    await command(page, 'wait 0.25');
  }
  throw new Error('the save said nothing within 10 s');
}

// The age gate removes itself once an age is stored.
const asksAge = (d) => d.objects.some((o) => o.path === BG + 'AgeGate' && o.activeInHierarchy);
const framesIn = (d) => (d.saves ? JSON.parse(d.saves).Poze.map((c) => c.Vec[16]) : []);
const elsewhereShown = (page) => page.evaluate(() => document.getElementById('elsewhere').classList.contains('shown'));

test('two tabs of the game keep both covers: the new tab takes over after re-reading, the old one says so and can take it back', async () => {
  const a = await web.game();
  const context = a.context;
  await answerAgeGate(a.page);
  await coverWithFrame(a.page, 1);
  assert.equal(await save(a.page), 'saved');

  const b = await open(context, web.url);
  await waitForScene(b.page, 'Menu');
  await command(b.page, 'wait 0.5');
  assert.equal(await elsewhereShown(b.page), false);
  assert.equal(await elsewhereShown(a.page), true, 'the first tab shows that the game is open elsewhere');
  assert.equal(await a.page.evaluate(() => document.getElementById('playhere').classList.contains('shown')), true);
  await web.shot(a.page, 'web-open-elsewhere');
  let d = await dump(b.page);
  assert.deepEqual(framesIn(d), [1], 'the new tab read what the first one saved');
  assert.ok(!asksAge(d), 'and its answered age gate');
  await coverWithFrame(b.page, 2);
  assert.equal(await save(b.page), 'saved');

  // The first tab takes the game back: it starts again from what the second one stored.
  await a.page.click('#playhere');
  await waitUntil(a.page, () => !!(window.dressup && window.dressup.ready));
  await a.page.evaluate(() => window.dressup.ready);
  d = await waitForScene(a.page, 'Menu');
  assert.deepEqual(framesIn(d), [1, 2], 'both covers');
  assert.equal(await elsewhereShown(b.page), true);
  assert.deepEqual(a.errors, []);
  assert.deepEqual(b.errors, []);
  await context.close();
});

test('a save the browser refuses (its storage full) shows the failure sign, keeps Save, and the next try saves the cover once', async () => {
  // The browser's storage full: each write transaction is aborted, as a quota refusal aborts it.
  const {context, page, errors} = await web.game({prepare: (c) => c.addInitScript(() => {
    const put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function (...args) {
      const request = put.apply(this, args);
      if (window.__storageFull) this.transaction.abort();
      return request;
    };
  })});
  await answerAgeGate(page);
  await page.evaluate(() => window.dressup.persisted());
  await coverWithFrame(page, 3);
  await page.evaluate(() => { window.__storageFull = true; });
  assert.equal(await save(page), 'failed', 'the cover is not shown as saved');
  const d = await dump(page);
  assert.ok(object(d, BG + 'Save').activeInHierarchy && object(d, BG + 'Save').components.Button.interactable, 'Save stays');

  await page.evaluate(() => { window.__storageFull = false; });
  assert.equal(await save(page), 'saved');
  await reload(page);
  assert.deepEqual(framesIn(await waitForScene(page, 'Menu')), [3], 'stored once');
  errors.splice(0, errors.length, ...errors.filter((e) => !/did not keep/.test(e)));
  assert.deepEqual(errors, []);
  await context.close();
});

test('the site data cleared while playing: the next save stores everything again, and persistent storage was asked', async () => {
  const {context, page, errors} = await web.game();
  await answerAgeGate(page);
  await page.evaluate(() => window.dressup.persisted());
  assert.equal(typeof (await page.evaluate(() => window.dressup.persistent)), 'boolean', 'asked once the answer was kept');
  const cdp = await context.newCDPSession(page);
  await cdp.send('Storage.clearDataForOrigin', {origin: new URL(web.url).origin, storageTypes: 'indexeddb'});
  await coverWithFrame(page, 4);
  assert.equal(await save(page), 'saved');
  await reload(page);
  await waitForScene(page, 'Menu');
  await command(page, 'wait 0.5');  // the age gate goes in the menu's first moments once it finds an age
  const d = await dump(page);
  assert.deepEqual(framesIn(d), [4]);
  assert.ok(!asksAge(d), 'the preferences went back with it');
  assert.deepEqual(errors.filter((e) => !/did not keep/.test(e)), []);
  await context.close();
});

test('without IndexedDB the game plays, and a save shows the failure sign', async () => {
  // As a private window of some browsers: IndexedDB refuses to open.
  const {context, page, errors} = await web.game({prepare: (c) => c.addInitScript(() => {
    IDBFactory.prototype.open = function () { throw new DOMException('not in this window', 'InvalidStateError'); };
  })});
  await answerAgeGate(page);
  await coverWithFrame(page, 1);
  assert.equal(await save(page), 'failed');
  assert.deepEqual(errors.filter((e) => !/could not be read|did not keep/.test(e)), []);
  await context.close();
});

test('web links open in a new tab without window.opener or a referrer', async () => {
  const {context, page, errors} = await web.game({prepare: (c) => c.addInitScript(() => {
    window.__opened = [];
    window.open = (...args) => { window.__opened.push(args); return null; };
  })});
  await answerAgeGate(page);
  // The grown-ups' gate in front of the link is answered as a grown-up would.
  const more = BG + 'More';
  await command(page, `tap ${more}`);
  await command(page, 'frames 2');
  const gate = object(await dump(page), more).components.GrownUpGate;
  for (const digit of gate.taskDigits) await command(page, `tap ${BG}GrownUpGate/Card/Keys/Key${gate.keyDigits.indexOf(digit)}`);
  await command(page, 'frames 2');
  const opened = await page.evaluate(() => window.__opened);
  assert.equal(opened.length, 1, 'the link opened');
  assert.equal(opened[0][1], '_blank');
  assert.deepEqual(opened[0][2].split(',').sort(), ['noopener', 'noreferrer']);
  assert.deepEqual(errors, []);
  await context.close();
});
