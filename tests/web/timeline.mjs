// Where the first frame's time goes, on the emulated phone's connection: each file's fetch (start and
// end), the wasm's streamed compile and instantiation, the start of main and the first frame, from
// the page's own clock (ms since the navigation began), median of RUNS runs.
//   node timeline.mjs [site|bare]   (after bash scripts/web.sh --build-only)
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {launch, phone} from './browser.mjs';
import {serve} from './serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const build = process.env.DRESSUP_WEB_BUILD || path.join(here, '..', '..', 'build', 'web');
const runs = Number(process.env.RUNS || 3);
const which = process.argv[2] || 'site';
const link = process.env.UNTHROTTLED ? null : {offline: false, latency: 40, downloadThroughput: 10e6 / 8, uploadThroughput: 10e6 / 8};
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// Marks made in the page: the wasm's instantiation handed over and done, the runtime up (main starts).
function hooks() {
  const mark = (n) => performance.mark(n);
  for (const name of ['instantiateStreaming', 'instantiate']) {
    const original = WebAssembly[name];
    WebAssembly[name] = function (...args) {
      mark('wasm ' + name + ' called');
      return original.apply(this, args).then((r) => { mark('wasm instantiated'); return r; });
    };
  }
  let module;
  Object.defineProperty(window, 'Module', {configurable: true, get: () => module, set: (m) => {
    module = m;
    const before = m.onRuntimeInitialized;
    m.onRuntimeInitialized = () => { mark('main starts'); if (before) before(); };
  }});
}

const browser = await launch();
const server = await serve(build, 0);
const url = `http://127.0.0.1:${server.address().port}/` + (which === 'bare' ? 'bench/bare.html#[]' : 'site/');
const rows = new Map();
const add = (name, v) => { if (!rows.has(name)) rows.set(name, []); rows.get(name).push(v); };
for (let i = 0; i < runs; ++i) {
  const context = await phone(browser);
  const page = await context.newPage();
  await page.addInitScript(hooks);
  if (link) {
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', link);
  }
  await page.goto(url);
  const first = await page.evaluate(() => (window.dressup ? window.dressup.ready : window.bareReady));
  const t = await page.evaluate((first) => {
    const out = [];
    for (const e of performance.getEntriesByType('resource'))
      if (e.startTime < first) out.push([path(e.name), e.startTime, e.responseStart, e.responseEnd, e.transferSize]);
    function path(u) { return new URL(u).pathname.split('/').pop(); }
    const marks = performance.getEntriesByType('mark').map((m) => [m.name, m.startTime]);
    const nav = performance.getEntriesByType('navigation')[0];
    return {out, marks, html: nav.responseEnd};
  }, first);
  add('page html received', [t.html]);
  for (const [name, s, rs, e, bytes] of t.out) add(name + ' (start, first byte, end; bytes)', [s, rs, e, bytes]);
  for (const [name, at] of t.marks) add(name, [at]);
  add('first frame', [first]);
  await context.close();
}
await browser.close();
server.close();
for (const [name, vs] of rows) {
  const cols = vs[0].map((_, k) => median(vs.map((v) => v[k])));
  console.log(name.padEnd(58), cols.map((c) => Math.round(c)).join('  '));
}
