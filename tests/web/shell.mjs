// The Android app's shell as far as a desktop browser can play it: the package's own site served at
// the shell's origin with the shell's rules (ShellClient.smali: the types it gives by file ending, the
// index for "/", nothing outside the site, 404 for what is missing), no service worker, nothing from
// any other address (the app has no network permission), and the message port the shell hands each
// loaded page of its origin (ShellActivity.connect), whose messages the test hears.
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.join(here, '..', '..');
export const origin = 'https://appassets.androidplatform.net';
export const apkFile = process.env.DRESSUP_APK || path.join(root, 'build', 'android', 'dressup-stars.apk');

// The site inside the package, unpacked to a folder of its own.
export function unpackSite() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'dressup-apk-'));
  execFileSync('unzip', ['-q', apkFile, 'assets/site/*', '-d', dir]);
  return path.join(dir, 'assets', 'site');
}

// ShellClient.typeOf's table, read from the shell's own code: each ending it tests and the type it
// answers, and the type for anything else.
export function shellTypes() {
  const smali = fs.readFileSync(path.join(root, 'src/backends/android/smali/com/tarnwellstudio/dressup/ShellClient.smali'), 'utf8');
  const method = smali.slice(smali.indexOf('.method static typeOf'), smali.indexOf('.end method', smali.indexOf('.method static typeOf')));
  const byEnding = [...method.matchAll(/const-string v0, "(\.\w+)"\s+invoke-virtual[^\n]*endsWith[^\n]*\s+move-result v0\s+if-eqz v0, :\w+\s+const-string v0, "([^"]+)"/g)]
    .map((m) => [m[1], m[2]]);
  const other = [...method.matchAll(/const-string v0, "([^"]+)"/g)].pop()[1];
  if (byEnding.length === 0) throw new Error('no types found in ShellClient.typeOf');
  return {byEnding, other};
}

// Serves `site` at the shell's origin in `context` as ShellClient does, and refuses every other
// address. Returns the addresses refused.
export async function serveAsShell(context, site) {
  const {byEnding, other} = shellTypes();
  const typeOf = (p) => (byEnding.find(([ending]) => p.endsWith(ending)) || [null, other])[1];
  const refused = [];
  await context.route('**/*', (route) => {
    const url = new URL(route.request().url());
    if (url.origin !== origin) {
      refused.push(url.href);
      return route.abort('internetdisconnected');
    }
    let p = decodeURIComponent(url.pathname);
    if (p === '/') p = '/index.html';
    const missing = () => route.fulfill({status: 404, contentType: 'text/plain; charset=utf-8', body: ''});
    if (!p.startsWith('/') || p.includes('..')) return missing();
    const file = path.join(site, p);
    if (!fs.existsSync(file) || !fs.statSync(file).isFile()) return missing();
    const type = typeOf(p);
    return route.fulfill({status: 200, contentType: type.startsWith('text/') ? `${type}; charset=utf-8` : type, body: fs.readFileSync(file)});
  });
  return refused;
}

// What ShellActivity.connect does once a page of its origin has loaded: a new channel, one end kept
// by the shell (here: every message pushed onto `heard`), the other posted to the page.
export async function connectShell(page, heard) {
  if (!page.url().startsWith(origin + '/')) return;
  if (!page.shellHears) {
    await page.exposeFunction('dressupShellHears', (m) => heard.push(m));
    page.shellHears = true;
  }
  await page.evaluate(() => {
    const channel = new MessageChannel();
    channel.port1.onmessage = (e) => window.dressupShellHears(e.data);
    window.postMessage('dressup-shell', location.origin, [channel.port2]);
  });
}

// ShellActivity.onBackPressed: back on the page's own history entry when there is one; otherwise the
// app would close (false).
export async function pressBack(page) {
  if ((await page.evaluate(() => history.length)) < 2) return false;
  await page.goBack({waitUntil: 'commit'}).catch(() => {});
  return true;
}
