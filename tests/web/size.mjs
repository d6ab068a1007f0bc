// The site's download size: every file gzip-compressed at the level the server uses, added up.
//   node size.mjs SITE_DIR [--json]
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

export function siteSize(root) {
  const files = {};
  let raw = 0, gzip = 0;
  for (const name of fs.readdirSync(root)) {
    const file = path.join(root, name);
    if (!fs.statSync(file).isFile()) continue;
    const bytes = fs.readFileSync(file);
    const packed = zlib.gzipSync(bytes, {level: 9}).length;
    files[name] = {raw: bytes.length, gzip: packed};
    raw += bytes.length;
    gzip += packed;
  }
  return {raw, gzip, files};
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const s = siteSize(process.argv[2]);
  if (process.argv.includes('--json')) console.log(JSON.stringify(s, null, 1));
  else console.log((s.gzip / 1e6).toFixed(2) + ' MB');
}
