// The site's download size: every file gzip-compressed at the level the server uses, and as the
// build's Brotli file beside it (NAME.br, what a browser that takes Brotli downloads), added up. The
// .br files themselves are not counted as files of the site.
//   node size.mjs SITE_DIR [--json]
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

export function siteSize(root) {
  const files = {};
  let raw = 0, gzip = 0, brotli = 0;
  for (const name of fs.readdirSync(root)) {
    const file = path.join(root, name);
    if (name.endsWith('.br') || !fs.statSync(file).isFile()) continue;
    const bytes = fs.readFileSync(file);
    const packed = zlib.gzipSync(bytes, {level: 9}).length;
    const br = fs.existsSync(file + '.br') ? fs.statSync(file + '.br').size : packed;
    files[name] = {raw: bytes.length, gzip: packed, brotli: br};
    raw += bytes.length;
    gzip += packed;
    brotli += br;
  }
  return {raw, gzip, brotli, files};
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const s = siteSize(process.argv[2]);
  if (process.argv.includes('--json')) console.log(JSON.stringify(s, null, 1));
  else console.log((s.gzip / 1e6).toFixed(2) + ' MB gzip, ' + (s.brotli / 1e6).toFixed(2) + ' MB Brotli');
}
