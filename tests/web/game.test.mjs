// The game in a real browser (Debian's chromium, software GL), as a phone in portrait with touch:
// a first start played with real touches to a saved cover, a reload that finds the answered age gate
// and the cover, an offline start from the service worker, a reload in the middle of a save that
// finds the old file or the new one, and the tall and wide screens of today's phones and tablets.
// No test may see a page error. Run: npm test (after bash scripts/web.sh --build-only).
import {test, before, after} from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {launch, startServer, phone, open, command, dump, touch, waitForScene, screens, siteDir} from './browser.mjs';

const shots = process.env.DRESSUP_WEB_SHOTS || path.join(siteDir, '..', 'shots');
let browser, server, url;

before(async () => {
  fs.mkdirSync(shots, {recursive: true});
  browser = await launch();
  ({server, url} = await startServer());
});
after(async () => {
  await browser?.close();
  server?.close();
});

const BG = 'Canvas/Background/';
const AGE = BG + 'AgeGate/AgePanel/Card/';

// On screen: there, and active with all its parents.
const shown = (d, p) => d.objects.some((o) => o.path === p && o.activeInHierarchy);

async function answerAgeGate(page) {
  // The dropdowns' lists are drawn by the backend and have no objects of their own, so the birth date
  // is chosen through the driver; the OK button is touched.
  await command(page, `select ${AGE}Year 20`);
  await command(page, `select ${AGE}Month 5`);
  await command(page, `select ${AGE}Day 10`);
  await touch(page, AGE + 'Ok');
  await command(page, 'wait 1');
}

// On the way to the next screen the test network may put up a full-screen ad; the driver closes it
// as the player's close button would.
async function arrive(page, scene, seconds = 12) {
  for (let waited = 0; waited < seconds; waited += 0.25) {
    const d = await dump(page);
    if (d.ads.showing) await command(page, 'ads close');
    else if (d.scene && d.scene.name === scene) return d;
    await command(page, 'wait 0.25');
  }
  throw new Error(`the scene ${scene} did not come within ${seconds} s`);
}

test('a first start played with touches saves a cover, and a reload finds it and the answered age gate', async () => {
  const context = await phone(browser);
  const {page, errors} = await open(context, url);
  let d = await waitForScene(page, 'Menu');
  assert.ok(shown(d, BG + 'AgeGate'), 'the age gate asks on a first start');
  // Words are drawn: the page has the game's fonts and catalogues, and the font library started.
  assert.deepEqual(d.log.filter((line) => line.startsWith('Text')), [], 'every text has its font');
  await page.screenshot({path: path.join(shots, 'web-01-age-gate.png')});
  await answerAgeGate(page);
  d = await dump(page);
  assert.ok(!shown(d, BG + 'AgeGate'), 'the answer closes the age gate');

  await touch(page, BG + 'Play');
  await waitForScene(page, 'CharacterSelect');
  await command(page, 'wait 0.6');
  await touch(page, BG + 'Next');
  await waitForScene(page, 'DressUp');
  await command(page, 'wait 0.6');
  // Categories of the first page of the strip; the next button shows once she has been changed in
  // enough of them.
  for (const [category, item] of [['Cat2', 'Item3'], ['Cat1', 'Item2'], ['Cat3', 'Item1'], ['Cat4', 'Item2']]) {
    await touch(page, BG + 'CategoryWindow/Categories/' + category);
    await touch(page, BG + 'Items/Window/List/' + item);
  }
  await command(page, 'wait 0.5');
  await page.screenshot({path: path.join(shots, 'web-02-dressed.png')});
  await touch(page, BG + 'Next');
  await arrive(page, 'PhotoShoot');
  await command(page, 'wait 0.6');
  for (let shot = 0; shot < 3; ++shot) {
    await touch(page, BG + 'Shutter');
    await command(page, 'wait 0.7');
  }
  await touch(page, BG + 'Next');
  await arrive(page, 'Magazine');
  await command(page, 'wait 0.6');
  for (const tool of ['Thumb2', 'Tools/Frame', 'Tools/Title', 'Tools/Subtitle', 'Tools/Filter']) await touch(page, BG + tool);
  await touch(page, BG + 'Save');
  await command(page, 'wait 0.5');
  await page.screenshot({path: path.join(shots, 'web-03-cover-saved.png')});
  d = await dump(page);
  assert.ok(d.saves, 'the save file is written');
  const saved = d.saves;
  await page.evaluate(() => window.dressup.persisted());
  assert.deepEqual(errors, []);

  await page.reload();
  await page.evaluate(() => window.dressup.ready);
  d = await waitForScene(page, 'Menu');
  await command(page, 'wait 0.5');
  d = await dump(page);
  assert.ok(!shown(d, BG + 'AgeGate'), 'the answered age gate does not ask again');
  assert.equal(d.saves, saved, 'the saved cover is back');
  await touch(page, BG + 'Album');
  await command(page, 'wait 0.5');
  await page.screenshot({path: path.join(shots, 'web-04-album-after-reload.png')});
  // A cover kept as a picture is offered as a download of the PNG.
  const download = page.waitForEvent('download');
  await touch(page, BG + 'DeTestat/AlbumView/Keep');
  const file = await download;
  assert.match(file.suggestedFilename(), /\.png$/);
  const bytes = fs.readFileSync(await file.path());
  assert.equal(bytes.subarray(1, 4).toString(), 'PNG');
  assert.deepEqual(errors, []);
  await context.close();
});

test('the game starts and plays with the network off once the service worker has the build', async () => {
  const context = await phone(browser);
  const {page, errors} = await open(context, url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  // The worker takes the page over once it has cached the build.
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, {timeout: 60000});
  await context.setOffline(true);
  await page.reload();
  await page.evaluate(() => window.dressup.ready);
  await waitForScene(page, 'Menu');
  assert.deepEqual(errors, []);
  await context.close();
});

test('a reload in the middle of a save finds the old file or the new one, never a mix', async () => {
  const context = await phone(browser);
  const {page, errors} = await open(context, url);
  const size = 1 << 20;
  const write = (letter) => page.evaluate(([l, n]) => FS.writeFile('/data/probe.txt', l.repeat(n)), [letter, size]);
  await write('A');
  await command(page, 'frames 1');
  await page.evaluate(() => window.dressup.persisted());
  let letter = 'A';
  for (const delay of [0, 1, 3, 8, 15, 30, 60, 120]) {
    letter = letter === 'A' ? 'B' : 'A';
    await write(letter);
    await command(page, 'frames 1');  // the game notices the change and starts its sync
    await page.waitForTimeout(delay);
    await page.reload();
    await page.evaluate(() => window.dressup.ready);
    const text = await page.evaluate(() => new TextDecoder().decode(FS.readFile('/data/probe.txt')));
    assert.equal(text.length, size);
    assert.ok(text === 'A'.repeat(size) || text === 'B'.repeat(size), `torn after ${delay} ms`);
    // What was found is what the next round starts from.
    letter = text[0];
  }
  assert.deepEqual(errors, []);
  await context.close();
});

for (const [name, screen] of Object.entries(screens)) {
  test(`the ${name} screen (${screen.width}x${screen.height}) shows the whole game inside the page`, async () => {
    const context = await phone(browser, screen);
    const {page, errors} = await open(context, url);
    const d = await waitForScene(page, 'Menu');
    await page.screenshot({path: path.join(shots, `web-screen-${name}.png`)});
    const box = await page.evaluate(() => { const r = document.getElementById('canvas').getBoundingClientRect(); return [r.width, r.height]; });
    assert.deepEqual(box, [screen.width, screen.height], 'the canvas fills the page');
    const {scale, offset} = d.view;
    assert.ok(offset[0] >= -0.5 && offset[1] >= -0.5, 'the reference canvas starts inside the page');
    assert.ok(Math.min(offset[0] + 1080 * scale, offset[1] + 1920 * scale) > 0);
    const scrolled = await page.evaluate(() => [document.scrollingElement.scrollHeight > innerHeight, document.scrollingElement.scrollWidth > innerWidth]);
    assert.deepEqual(scrolled, [false, false], 'nothing scrolls');
    assert.deepEqual(errors, []);
    await context.close();
  });
}
