// Writes NAME.br, Brotli at its highest setting, beside every file of a folder, for a host that
// serves precompressed files (nginx's brotli_static, Caddy's `precompressed br`, tests/web/serve.mjs):
// a browser that takes Brotli then gets it without the host compressing anything. Only files whose
// .br is missing or older are compressed again; a .br whose file is gone is removed, and none is kept
// for a file Brotli hardly shrinks (the PNG icons: they are sent as they are).
//   node precompress.mjs DIR
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import {promisify} from 'node:util';

const brotli = promisify(zlib.brotliCompress);
const dir = process.argv[2];
const names = fs.readdirSync(dir).filter((n) => fs.statSync(path.join(dir, n)).isFile());
const jobs = [];
for (const name of names) {
  const file = path.join(dir, name);
  if (name.endsWith('.br')) {
    if (!names.includes(name.slice(0, -3))) fs.rmSync(file);
    continue;
  }
  const out = file + '.br';
  if (fs.existsSync(out) && fs.statSync(out).mtimeMs >= fs.statSync(file).mtimeMs) continue;
  const bytes = fs.readFileSync(file);
  jobs.push(brotli(bytes, {params: {[zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length}})
    .then((packed) => {
      if (packed.length > bytes.length * 0.98) { fs.rmSync(out, {force: true}); return; }
      fs.writeFileSync(out + '.tmp', packed);
      fs.renameSync(out + '.tmp', out);
    }));
}
await Promise.all(jobs);
