// What the browser tests and benchmarks share: Debian's chromium through playwright-core, a phone
// in portrait with touch, the built site served on a free loopback port, the page's driver, and taps
// with real touches where the dump says an object is.
import fs from 'node:fs';
import path from 'node:path';
import {before, after} from 'node:test';
import {fileURLToPath} from 'node:url';
import {chromium} from 'playwright-core';
import {serve} from './serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
export const siteDir = process.env.DRESSUP_SITE || path.join(here, '..', '..', 'build', 'web', 'site');

// Phones and tablets of today, in CSS pixels, portrait.
export const screens = {
  phone: {width: 393, height: 852, deviceScaleFactor: 2},   // a tall phone (19.5:9)
  tall: {width: 360, height: 800, deviceScaleFactor: 2},    // 20:9
  tablet: {width: 820, height: 1180, deviceScaleFactor: 1}, // a wide tablet (about 3:4)
};

export async function launch() {
  return chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: ['--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--no-first-run', '--autoplay-policy=user-gesture-required'],
  });
}

export async function startServer() {
  const server = await serve(siteDir, 0);
  return {server, url: `http://127.0.0.1:${server.address().port}/`};
}

// `more` adds to the context's options (its `locale`, for the browser's languages).
export async function phone(browser, screen = screens.phone, more = {}) {
  return browser.newContext({viewport: {width: screen.width, height: screen.height}, deviceScaleFactor: screen.deviceScaleFactor,
                             isMobile: true, hasTouch: true, serviceWorkers: "allow", acceptDownloads: true, ...more});
}

// A page of the game with its errors collected; resolves once the first frame is presented.
export async function open(context, url) {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  await page.goto(url);
  await page.evaluate(() => window.dressup.ready);
  return {page, errors};
}

// Waits until `predicate` (run in the page, with `arg`) is true. Playwright's waitForFunction builds its
// poller with eval, which the page's Content-Security-Policy refuses; this asks the page itself.
export async function waitUntil(page, predicate, arg = null, {timeout = 30000, every = 100} = {}) {
  for (const end = Date.now() + timeout; ;) {
    try {
      if (await page.evaluate(predicate, arg)) return;
    } catch (e) {
      // A page between two documents (a reload) has no context to ask: ask again.
      if (!/context was destroyed|navigation/i.test(String(e))) throw e;
    }
    if (Date.now() > end) throw new Error(`waited ${timeout} ms for ${predicate}`);
    await new Promise((r) => setTimeout(r, every));
  }
}

// The set-up a file of browser tests shares, as node:test's before and after: the folder its pictures
// go to (DRESSUP_WEB_SHOTS, or `shots`), one browser, and the built site served (not with
// `served: false`). Its `browser` and `url` are there once the file's tests run; `game()` opens the
// game on a phone (see below); `shot(page, name)` keeps a picture of the page as name.png.
export function browserFixture({served = true, shots = path.join(siteDir, '..', 'shots')} = {}) {
  let server;
  const fixture = {
    browser: null,
    url: null,
    shots: process.env.DRESSUP_WEB_SHOTS || shots,
    shot: (page, name) => page.screenshot({path: path.join(fixture.shots, `${name}.png`)}),
    // A phone (`screen`, with `more` for its context) with the game open at `url`, once `prepare(context)`
    // (routes, init scripts) has run; resolves once the scene `scene` is up (none: once the first frame
    // is presented) with {context, page, errors, first} (`first`: that scene's dump).
    async game({screen = screens.phone, more = {}, url = fixture.url, prepare = null, scene = 'Menu'} = {}) {
      const context = await phone(fixture.browser, screen, more);
      if (prepare) await prepare(context);
      const {page, errors} = await open(context, url);
      const first = scene ? await waitForScene(page, scene) : null;
      return {context, page, errors, first};
    },
  };
  before(async () => {
    fs.mkdirSync(fixture.shots, {recursive: true});
    fixture.browser = await launch();
    if (served) ({server, url: fixture.url} = await startServer());
  });
  after(async () => {
    await fixture.browser?.close();
    server?.close();
  });
  return fixture;
}

// The page loaded again, resolving once its first frame is presented.
export async function reload(page) {
  await page.reload();
  await page.evaluate(() => window.dressup.ready);
}

export const command = (page, line) => page.evaluate((l) => window.dressup.command(l), line);
export async function dump(page) { return JSON.parse(await command(page, 'dump -')); }

export function object(d, p) {
  const o = d.objects.find((x) => x.path === p);
  if (!o) throw new Error(`no object ${p} in scene ${d.scene && d.scene.name}`);
  return o;
}

// The point of the page where the object's layout rectangle has its middle, in CSS pixels.
export function pointOf(d, p) {
  const o = object(d, p);
  if (!o.rect) throw new Error(`${p} has no layout rectangle`);
  const [x, y, w, h] = o.rect;
  const {scale, offset} = d.view;
  return {x: offset[0] + (x + w / 2) * scale, y: offset[1] + (y + h / 2) * scale};
}

// A child's tap: a real touch on the object's middle, then two frames for the game to take it.
const trace = process.env.DRESSUP_WEB_TRACE ? (...a) => console.error('[web]', ...a) : () => {};

// Waits (up to `seconds`) for the object to be on screen, as a child waits to see a button.
export async function touch(page, p, seconds = 8) {
  trace('touch', p);
  let d = await dump(page);
  for (let waited = 0; !d.objects.some((o) => o.path === p && o.activeInHierarchy); waited += 0.25) {
    if (waited >= seconds) throw new Error(`${p} is not on screen in ${d.scene && d.scene.name}`);
    await command(page, 'wait 0.25');
    d = await dump(page);
  }
  const at = pointOf(d, p);
  await page.touchscreen.tap(at.x, at.y);
  await command(page, 'frames 2');
}

export async function waitForScene(page, name, seconds = 10) {
  trace('waiting for', name);
  for (let waited = 0; waited < seconds; waited += 0.25) {
    const d = await dump(page);
    if (d.scene && d.scene.name === name) return d;
    await command(page, 'wait 0.25');
  }
  throw new Error(`the scene ${name} did not come within ${seconds} s`);
}

export const BG = 'Canvas/Background/';
const AGE = BG + 'AgeGate/AgePanel/Card/';

// On screen: there, and active with all its parents.
export const shown = (d, p) => d.objects.some((o) => o.path === p && o.activeInHierarchy);

export async function answerAgeGate(page) {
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
export async function arrive(page, scene, seconds = 12) {
  for (let waited = 0; waited < seconds; waited += 0.25) {
    const d = await dump(page);
    if (d.ads.showing) await command(page, 'ads close');
    else if (d.scene && d.scene.name === scene) return d;
    await command(page, 'wait 0.25');
  }
  throw new Error(`the scene ${scene} did not come within ${seconds} s`);
}

// From the menu, with the age gate answered: a girl dressed, three photos and a cover saved, all with
// touches. `shot(name)` takes a picture on the way. Resolves with the save file's text.
export async function playToSavedCover(page, shot) {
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
  await shot('02-dressed');
  await touch(page, BG + 'Next');
  await arrive(page, 'PhotoShoot');
  await command(page, 'wait 0.6');
  for (let n = 0; n < 3; ++n) {
    await touch(page, BG + 'Shutter');
    await command(page, 'wait 0.7');
  }
  await touch(page, BG + 'Next');
  await arrive(page, 'Magazine');
  await command(page, 'wait 0.6');
  for (const tool of ['Thumb2', 'Tools/Frame', 'Tools/Title', 'Tools/Subtitle', 'Tools/Filter']) await touch(page, BG + tool);
  await touch(page, BG + 'Save');
  await command(page, 'wait 0.5');
  await shot('03-cover-saved');
  const d = await dump(page);
  if (!d.saves) throw new Error('the save file is not written');
  return d.saves;
}
