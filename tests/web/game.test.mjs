// The game in a real browser (Debian's chromium, software GL), as a phone in portrait with touch:
// a first start played with real touches to a saved cover, a reload that finds the answered age gate
// and the cover, a girl in another skin tone and hair colour with a surprise taken back by the undo,
// the program's second part coming after the first frame (held back, failing, or wanted early), an
// offline start from the service worker, a reload in the middle of a save that
// finds the old file or the new one, the tall and wide screens of today's phones and tablets, and
// Arabic and Hindi drawn shaped. No test may see a page error.
// Run: npm test (after bash scripts/web.sh --build-only).
import {test} from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {browserFixture, open, reload, waitUntil, command, dump, touch, waitForScene, object, screens, shown, answerAgeGate,
        playToSavedCover, BG, siteDir} from './browser.mjs';

const web = browserFixture();

test('a first start played with touches saves a cover, and a reload finds it and the answered age gate', async () => {
  const {context, page, errors, first} = await web.game();
  let d = first;
  assert.ok(shown(d, BG + 'AgeGate'), 'the age gate asks on a first start');
  // Words are drawn: the page has the game's fonts and catalogues, and the font library started.
  assert.deepEqual(d.log.filter((line) => line.startsWith('Text')), [], 'every text has its font');
  await web.shot(page, 'web-01-age-gate');
  await answerAgeGate(page);
  d = await dump(page);
  assert.ok(!shown(d, BG + 'AgeGate'), 'the answer closes the age gate');
  const saved = await playToSavedCover(page, (name) => web.shot(page, `web-${name}`));
  await page.evaluate(() => window.dressup.persisted());
  assert.deepEqual(errors, []);

  await reload(page);
  d = await waitForScene(page, 'Menu');
  await command(page, 'wait 0.5');
  d = await dump(page);
  assert.ok(!shown(d, BG + 'AgeGate'), 'the answered age gate does not ask again');
  assert.equal(d.saves, saved, 'the saved cover is back');
  await touch(page, BG + 'Album');
  await command(page, 'wait 0.5');
  await web.shot(page, 'web-04-album-after-reload');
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

test('a girl takes another skin tone and hair colour, and a surprise outfit is taken back by the undo', async () => {
  const {context, page, errors} = await web.game();
  await answerAgeGate(page);
  await touch(page, BG + 'Play');
  await waitForScene(page, 'CharacterSelect');
  await command(page, 'wait 0.6');
  await touch(page, BG + 'Skin/Tone3');
  await touch(page, BG + 'HairColour/Colour2');
  await touch(page, BG + 'Next');
  await waitForScene(page, 'DressUp');
  await command(page, 'wait 0.6');
  const girl = BG + 'Girl/';
  let d = await dump(page);
  assert.equal(object(d, girl + 'Body').components.Image.sprite, 'Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/pers1-skin3');
  assert.equal(object(d, girl + 'Hair').components.Image.sprite, 'Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/coafuri/pers1-coafura0-hair1');
  const before = d.characters[0];
  await touch(page, BG + 'Surprise');
  d = await dump(page);
  assert.notDeepEqual(d.characters[0].IDP[0], before.IDP[0], 'a surprise changes the look');
  assert.equal(d.characters[0].SkinTone, 2, 'but never the skin tone');
  await command(page, 'wait 0.3');
  await web.shot(page, 'web-05-surprise');
  await touch(page, BG + 'Undo');
  d = await dump(page);
  assert.deepEqual(d.characters[0], before, 'the undo brings back the look before the surprise');
  assert.deepEqual(errors, []);
  await context.close();
});

// The width and height a PNG says it has.
function pngSize(bytes) {
  assert.equal(bytes.subarray(1, 4).toString(), 'PNG');
  return `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`;
}

test('the browser reads a whole web manifest, whose every picture is served at its size, and the site has the licences', async () => {
  const {context, page, errors} = await web.game({scene: null});
  const cdp = await context.newCDPSession(page);
  const read = await cdp.send('Page.getAppManifest');
  assert.deepEqual(read.errors, [], 'chromium reads the manifest without complaint');
  const m = JSON.parse(read.data);
  for (const key of ['id', 'name', 'short_name', 'description', 'lang', 'dir', 'start_url', 'scope', 'display', 'orientation'])
    assert.ok(m[key], `the manifest has ${key}`);
  assert.equal(new URL(m.id, web.url).origin, new URL(web.url).origin, 'the id stays on the site');
  assert.deepEqual(m.categories, ['games', 'kids']);
  assert.ok(m.icons.some((i) => i.purpose === 'maskable'), 'a maskable icon');
  assert.ok(m.screenshots.length >= 1 && m.screenshots.every((s) => s.form_factor === 'narrow' && s.label), 'labelled narrow screenshots');
  for (const picture of [...m.icons, ...m.screenshots]) {
    const response = await fetch(new URL(picture.src, read.url));
    assert.equal(response.status, 200, picture.src);
    assert.equal(response.headers.get('content-type'), picture.type, picture.src);
    assert.equal(pngSize(Buffer.from(await response.arrayBuffer())), picture.sizes, picture.src);
  }
  // Once the service worker has the page, nothing of the site's stands in the way of installing it
  // (the test's browser context is a private one, which chromium never installs from).
  await page.evaluate(() => navigator.serviceWorker.ready);
  await waitUntil(page, () => navigator.serviceWorker.controller !== null, null, {timeout: 60000});
  const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors.map((e) => e.errorId).filter((id) => id !== 'in-incognito'), [], 'the game can be installed');
  // The full licences of what the game is made with, among them the two text libraries and the
  // LGPL's offer for the FriBidi compiled into the program.
  const licences = await (await fetch(new URL('licences.txt', web.url))).text();
  for (const part of ['FreeType 2.12.1', 'HarfBuzz 6.0.0', 'SDL 2.26.5', 'libunibreak', 'GNU FriBidi 1.0.8',
                      'GNU LESSER GENERAL PUBLIC LICENSE', 'linked again with the changed FriBidi'])
    assert.ok(licences.includes(part), `licences.txt has ${part}`);
  assert.deepEqual(errors, []);
  await context.close();
});

// The program's second part (dressup.deferred.wasm) held back at the server: `requests` counts its
// fetches; the first `held` of them wait until `release()` and then fail, the later ones are answered.
async function holdTheRest(context, held) {
  const hold = {requests: 0, warnings: [], waiting: [], release: () => hold.waiting.splice(0).forEach((f) => f())};
  await context.route('**/dressup.deferred.wasm', (route) => {
    if (++hold.requests > held) return route.continue();
    return new Promise((resolve) => hold.waiting.push(resolve)).then(() => route.abort('connectionreset'));
  });
  context.on('console', (m) => { if (m.type() === 'warning') hold.warnings.push(m.text()); });
  return hold;
}

test('the splash runs on the first part of the program alone, resized and touched; the rest, fetched after the first frame and tried again when it fails, lets the menu in', async () => {
  let hold;
  const {context, page, errors} = await web.game({scene: null, prepare: async (c) => { hold = await holdTheRest(c, 1); }});
  await page.setViewportSize({width: 393, height: 700});
  await page.setViewportSize({width: screens.phone.width, height: screens.phone.height});
  await page.touchscreen.tap(196, 426);
  await page.waitForTimeout(1500);
  assert.equal(hold.requests, 1, 'asked for once, after the first frame');
  assert.deepEqual(hold.warnings.filter((w) => /placeholder/.test(w)), [], 'nothing of the second part ran');
  hold.release();
  await waitForScene(page, 'Menu', 20);
  assert.equal(hold.requests, 2);
  assert.ok(hold.warnings.some((w) => /rest of the program could not be fetched; trying again/.test(w)));
  assert.deepEqual(errors.filter((e) => !/Failed to load resource/.test(e)), []);
  await context.close();
});

test('a function of the second part called before the part has come: the page fetches it there and then, and the game goes on', async () => {
  let hold;
  const {context, page, errors} = await web.game({scene: null, prepare: async (c) => { hold = await holdTheRest(c, 1); }});
  // The driver's own entry waits for the whole program; called straight, it lands in a placeholder.
  const reply = await page.evaluate(() => JSON.parse(Module.ccall('dressup_command', 'string', ['string'], ['dump -'])));
  assert.equal(JSON.parse(reply.out).scene.name, 'Loading');
  assert.equal(hold.requests, 2, 'fetched once more, at once');
  hold.release();
  await waitForScene(page, 'Menu', 20);
  assert.deepEqual(errors.filter((e) => !/Failed to load resource/.test(e)), []);
  await context.close();
});

test('the game starts and plays with the network off once the service worker has the build', async () => {
  const {context, page, errors} = await web.game({scene: null});
  await page.evaluate(() => navigator.serviceWorker.ready);
  // The worker takes the page over once it has cached the build.
  await waitUntil(page, () => navigator.serviceWorker.controller !== null, null, {timeout: 60000});
  // Every file the site ships is in its cache, the data packages and both parts of the program among them.
  const cached = await page.evaluate(async () => {
    const cache = await caches.open((await caches.keys())[0]);
    return (await cache.keys()).map((r) => new URL(r.url).pathname.split('/').pop());
  });
  const shipped = fs.readFileSync(path.join(siteDir, '..', 'site-files.txt'), 'utf8').split('\n').filter(Boolean);
  assert.deepEqual(cached.sort(), shipped.filter((f) => f !== 'sw.js').sort());
  await context.setOffline(true);
  await reload(page);
  await waitForScene(page, 'Menu');
  assert.deepEqual(errors, []);
  await context.close();
});

test('a reload in the middle of a save finds the old file or the new one, never a mix', async () => {
  const {context, page, errors} = await web.game({scene: null});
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
    await reload(page);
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
    const {context, page, errors, first: d} = await web.game({screen});
    await web.shot(page, `web-screen-${name}`);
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

// A phone held sideways shows the picture asking to turn it (no words), over the game; upright, or
// in a desktop browser's wide window, the game shows, boxed in the middle with the banner below.
test('a phone on its side is asked, in a picture, to turn upright; a wide desktop window boxes the game', async () => {
  const turned = await web.game({screen: {width: screens.phone.height, height: screens.phone.width, deviceScaleFactor: 2}});
  const shown = await turned.page.evaluate(() => {
    const e = document.getElementById('turn');
    return {display: getComputedStyle(e).display, text: e.textContent.trim(), pictures: e.querySelectorAll('svg').length};
  });
  assert.equal(shown.display, 'flex');
  assert.equal(shown.text, '', 'the picture has no words');
  assert.equal(shown.pictures, 1);
  await web.shot(turned.page, 'web-turn-phone');
  assert.deepEqual(turned.errors, []);
  await turned.context.close();

  const standing = await web.game({scene: null});
  assert.equal(await standing.page.evaluate(() => getComputedStyle(document.getElementById('turn')).display), 'none');
  await standing.context.close();

  const desktop = await web.browser.newContext({viewport: {width: 1280, height: 720}});
  const wide = await open(desktop, web.url);
  const d = await waitForScene(wide.page, 'Menu');
  assert.equal(await wide.page.evaluate(() => getComputedStyle(document.getElementById('turn')).display), 'none');
  const {scale, offset} = d.view;
  assert.ok(Math.abs(offset[0] + 540 * scale - 640) < 1, 'the portrait game stands in the middle');
  const banner = d.ads.banner.rect;
  if (banner) {
    // The dump's banner is in the drawing buffer's pixels; the view in CSS pixels (1 here).
    assert.ok(banner[1] >= offset[1] + 1920 * scale - 1, 'the banner stands below the game');
  }
  await web.shot(wide.page, 'web-desktop-wide');
  assert.deepEqual(wide.errors, []);
  await desktop.close();
});

// Where the ink of a picture is: the width of its box, and how it spreads across that box (the ink
// of each of 32 columns of it, a share of the whole). Pixels count as ink where `mask` is non-zero.
function inkOf(mask, width, height) {
  let x0 = width, x1 = -1;
  for (let y = 0; y < height; ++y)
    for (let x = 0; x < width; ++x)
      if (mask[y * width + x]) { x0 = Math.min(x0, x); x1 = Math.max(x1, x); }
  const spread = new Array(32).fill(0);
  let total = 0;
  for (let y = 0; y < height; ++y)
    for (let x = x0; x <= x1; ++x)
      if (mask[y * width + x]) { ++spread[Math.floor((x - x0) * 32 / (x1 - x0 + 1))]; ++total; }
  return {width: x1 - x0 + 1, spread: spread.map((n) => n / total)};
}
const apart = (a, b) => a.spread.reduce((sum, v, i) => sum + Math.abs(v - b.spread[i]), 0);

// The object's text as the game drew it: the page with the text and without it (the object switched
// off for a frame), and the pixels that differ are its ink.
async function drawnInk(page, d, p) {
  const [x, y, w, h] = object(d, p).rect;
  const {scale, offset} = d.view;
  const clip = {x: offset[0] + x * scale, y: offset[1] + y * scale, width: w * scale, height: h * scale};
  const on = await page.screenshot({clip});
  await command(page, `call ${p}:GameObject.SetActive false`);
  await command(page, 'frames 2');
  const off = await page.screenshot({clip});
  await command(page, `call ${p}:GameObject.SetActive true`);
  await command(page, 'frames 2');
  const {mask, width, height} = await page.evaluate(async (pictures) => {
    const [a, b] = await Promise.all(pictures.map(async (png) => {
      // Decoded in place: the page's policy lets it fetch only from its own site.
      const bytes = Uint8Array.from(atob(png), (c) => c.charCodeAt(0));
      const bitmap = await createImageBitmap(new Blob([bytes], {type: 'image/png'}));
      const g = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
      g.drawImage(bitmap, 0, 0);
      return g.getImageData(0, 0, bitmap.width, bitmap.height);
    }));
    const mask = [];
    for (let i = 0; i < a.data.length; i += 4)
      mask.push(Math.abs(a.data[i] - b.data[i]) + Math.abs(a.data[i + 1] - b.data[i + 1]) + Math.abs(a.data[i + 2] - b.data[i + 2]) > 60 ? 1 : 0);
    return {mask, width: a.width, height: a.height};
  }, [on.toString('base64'), off.toString('base64')]);
  return inkOf(mask, width, height);
}

// The same text in the same font file at the same size, set by the browser, which shapes with
// HarfBuzz too: as it should be, in the other direction (shaped, but its letters in the wrong order),
// and as an unshaped build draws it (each letter on its own, side by side from the left).
async function browserInk(page, fontFile, text, pixels, rightToLeft) {
  const drawn = await page.evaluate(async ([file, text, pixels, rightToLeft]) => {
    const face = new FontFace('reference', FS.readFile('/assets/Resources/Fonts/' + file).buffer);
    document.fonts.add(await face.load());
    const draw = (pieces) => {
      const canvas = new OffscreenCanvas(Math.ceil(pixels * (text.length + 2)), Math.ceil(pixels * 3));
      const g = canvas.getContext('2d');
      g.font = `${pixels}px reference`;
      g.direction = 'ltr';  // the pieces stand left to right from the pen, whatever the page's direction
      for (let pen = pixels, i = 0; i < pieces.length; ++i) {
        g.fillText(pieces[i], pen, pixels * 2);
        pen += g.measureText(pieces[i]).width;
      }
      const alpha = g.getImageData(0, 0, canvas.width, canvas.height).data;
      const mask = [];
      for (let i = 3; i < alpha.length; i += 4) mask.push(alpha[i] > 26 ? 1 : 0);
      return {mask, width: canvas.width, height: canvas.height};
    };
    // U+202D and U+202E hold a run in one direction, U+202C ends the hold.
    const other = (rightToLeft ? '\u202d' : '\u202e') + text + '\u202c';
    return [draw([text]), draw([other]), draw([...text])];
  }, [fontFile, text, pixels, rightToLeft]);
  const [shaped, otherWay, unshaped] = drawn.map((m) => inkOf(m.mask, m.width, m.height));
  return {shaped, otherWay, unshaped};
}

// A component of an object as the page's scene file gives it, by the object's path.
async function sceneComponent(page, scene, p, type) {
  let objects = JSON.parse(await page.evaluate((f) => FS.readFile(f, {encoding: 'utf8'}), `/assets/scenes/${scene}.json`)).objects;
  let found;
  for (const name of p.split('/')) {
    found = objects.find((o) => o.name === name);
    objects = found.children || [];
  }
  return found.components.find((c) => c.type === type);
}

// Arabic joins its letters and runs right to left, Devanagari makes conjuncts and puts a vowel sign
// before its consonant: the language's own name on the settings' language button is drawn as the
// browser sets it (as wide, its ink spread the same way), not in the other direction nor as its
// letters would stand unshaped (much wider here).
const NAME = BG + 'DeTestat/Settings/MainPage/LanguageButton/Name';
for (const [code, script, rightToLeft] of [['ar', 'Arabic', true], ['hi', 'Devanagari', false]]) {
  test(`in ${code} the browser draws the texts shaped`, async () => {
    const {context, page, errors, first} = await web.game({more: {locale: code}});
    let d = first;
    assert.equal(d.language, code, 'the browser\'s language is the game\'s');
    assert.deepEqual(await page.evaluate(() => [document.documentElement.lang, document.documentElement.dir]),
                     [code, rightToLeft ? 'rtl' : 'ltr'], 'the page says the language and direction it shows');
    await answerAgeGate(page);
    await web.shot(page, `web-${code}-menu`);
    await touch(page, BG + 'SettingsButton');
    await command(page, 'wait 0.6');
    await web.shot(page, `web-${code}-settings`);
    d = await dump(page);
    const style = await sceneComponent(page, 'Menu', NAME, 'Text');
    const pixels = style.fontSize * d.view.scale * screens.phone.deviceScaleFactor;
    const game = await drawnInk(page, d, NAME);
    const font = `NotoSans${script}-${style.bold ? 'Bold' : 'Regular'}.ttf`;
    const ref = await browserInk(page, font, object(d, NAME).components.Text.text, pixels, rightToLeft);
    const report = JSON.stringify({game: game.width, shaped: ref.shaped.width, unshaped: ref.unshaped.width,
      spread: {shaped: apart(game, ref.shaped), otherWay: apart(game, ref.otherWay), unshaped: apart(game, ref.unshaped)}});
    assert.ok(ref.unshaped.width > ref.shaped.width * 1.1, `the word tells shaped from unshaped: ${report}`);
    assert.ok(Math.abs(game.width - ref.shaped.width) < ref.shaped.width * 0.06, `drawn as wide as shaped: ${report}`);
    assert.ok(apart(game, ref.shaped) < Math.min(apart(game, ref.otherWay), apart(game, ref.unshaped)),
              `its ink spread as the shaped word's: ${report}`);
    assert.deepEqual(errors, []);
    await context.close();
  });
}
