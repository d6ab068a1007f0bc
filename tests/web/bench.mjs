// The browser benchmarks (docs/performance.md): in the same chromium and phone as the tests, the time
// from opening the page to the game's first frame (straight from this machine and over an emulated
// phone's connection, with the bytes of data fetched before it) and the frames per second of the busiest screen
// (the dress-up screen with a girl dressed from the tour), each beside the bare SDL program of
// bench/web (same toolchain and libraries) drawing the same sprites, and the site's download size.
//   node bench.mjs            (after bash scripts/web.sh --build-only; DRESSUP_WEB_BUILD=DIR for another build)
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {launch, phone, command, dump} from './browser.mjs';
import {serve} from './serve.mjs';
import {siteSize} from './size.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.join(here, '..', '..');
const build = process.env.DRESSUP_WEB_BUILD || path.join(root, 'build', 'web');
const runs = Number(process.env.RUNS || 3);
const seconds = Number(process.env.SECONDS || 4);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// The sprites drawn now, as the bare program takes them: file and rectangle, in drawing order.
function spritesOf(d) {
  return d.objects.filter((o) => o.activeInHierarchy && o.rect && o.components.Image && o.components.Image.enabled &&
                                  o.components.Image.sprite && o.components.Image.color[3] > 0)
    .map((o) => ['/assets/Resources/' + o.components.Image.sprite + '.png', ...o.rect]);
}

// The tour's first start, up to the girl dressed with her accessories.
function tourToDressed() {
  const lines = fs.readFileSync(path.join(root, 'scripts', 'tour.txt'), 'utf8').split('\n').map((l) => l.replace(/#.*/, '').trim());
  const end = lines.indexOf('tap Canvas/Background/CategoryWindow/Categories/Cat9');
  return lines.slice(0, end + 2).filter((l) => l && !l.startsWith('shot '));
}

// A phone's connection, as Chromium's DevTools emulate it: 10 Mbit/s each way, 40 ms of latency.
const phoneLink = {offline: false, latency: 40, downloadThroughput: 10e6 / 8, uploadThroughput: 10e6 / 8};

async function openPage(browser, link) {
  const context = await phone(browser);
  const page = await context.newPage();
  if (link) {
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', link);
  }
  return {context, page};
}

// The bytes of the data files (the packages and their indexes; the bare program's one file) whose
// fetch began before the first frame, as they came over the wire.
function dataBytesBefore(page, ms) {
  return page.evaluate((ms) => performance.getEntriesByType('resource')
    .filter((e) => /\.(data|json)$/.test(new URL(e.name).pathname) && e.startTime < ms)
    .reduce((sum, e) => sum + e.transferSize, 0), ms);
}

async function gameFirstFrame(browser, url, link) {
  const {context, page} = await openPage(browser, link);
  await page.goto(url);
  const ms = await page.evaluate(() => window.dressup.ready);
  const dataBytes = await dataBytesBefore(page, ms);
  const sprites = spritesOf(await dump(page));
  await context.close();
  return {ms, sprites, dataBytes};
}

async function bareFirstFrame(browser, url, sprites, link) {
  const {context, page} = await openPage(browser, link);
  await page.goto(url + '#' + encodeURIComponent(JSON.stringify(sprites)));
  const ms = await page.evaluate(() => window.bareReady);
  const dataBytes = await dataBytesBefore(page, ms);
  return {ms, page, context, dataBytes};
}

async function rate(page, frames) {
  const t0 = Date.now(), f0 = await frames();
  await page.waitForTimeout(seconds * 1000);
  return (await frames() - f0) / ((Date.now() - t0) / 1000);
}

const browser = await launch();
const server = await serve(build, 0);
const base = `http://127.0.0.1:${server.address().port}/`;
const gameUrl = base + 'site/', bareUrl = base + 'bench/bare.html';

const first = [], bareFirst = [], slowFirst = [], slowBareFirst = [];
let splash = [], dataBytes = 0, bareDataBytes = 0;
for (let i = 0; i < runs; ++i) {
  const g = await gameFirstFrame(browser, gameUrl);
  first.push(g.ms);
  splash = g.sprites;
  const b = await bareFirstFrame(browser, bareUrl, splash);
  bareFirst.push(b.ms);
  await b.context.close();
  const gs = await gameFirstFrame(browser, gameUrl, phoneLink);
  slowFirst.push(gs.ms);
  dataBytes = Math.max(dataBytes, gs.dataBytes);
  const bs = await bareFirstFrame(browser, bareUrl, splash, phoneLink);
  slowBareFirst.push(bs.ms);
  bareDataBytes = Math.max(bareDataBytes, bs.dataBytes);
  await bs.context.close();
}

const context = await phone(browser);
const page = await context.newPage();
await page.goto(gameUrl);
await page.evaluate(() => window.dressup.ready);
for (const line of tourToDressed()) await command(page, line);
await command(page, 'wait 1');
const dressed = spritesOf(await dump(page));
const gameFps = await rate(page, async () => JSON.parse(await command(page, 'dump -')).frame);
await context.close();
const bare = await bareFirstFrame(browser, bareUrl, dressed);
await bare.page.waitForTimeout(1000);
const bareFps = await rate(bare.page, () => bare.page.evaluate(() => Module.ccall('bare_frames', 'number', [], [])));
await bare.context.close();
await browser.close();
server.close();

const size = siteSize(path.join(build, 'site'));
const out = {
  firstFrameMs: median(first), bareFirstFrameMs: median(bareFirst), firstFrameRatio: median(first) / median(bareFirst),
  phoneLinkFirstFrameMs: median(slowFirst), phoneLinkBareFirstFrameMs: median(slowBareFirst),
  phoneLinkFirstFrameRatio: median(slowFirst) / median(slowBareFirst),
  dataBytesBeforeFirstFrame: dataBytes, bareDataBytesBeforeFirstFrame: bareDataBytes,
  splashSprites: splash.length, dressedSprites: dressed.length,
  fps: gameFps, bareFps, fpsRatio: bareFps / gameFps,
  siteGzipBytes: size.gzip, siteBrotliBytes: size.brotli, siteBytes: size.raw, files: size.files,
};
console.log(JSON.stringify(out, null, 1));
