// A small static server for the built site: the right types for wasm and the manifest, the build's
// Brotli files or gzip when the browser asks for them, no caching by the browser (the service worker
// does that). Loopback only.
//   node serve.mjs SITE_DIR PORT
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.webmanifest': 'application/manifest+json', '.css': 'text/css',
  '.json': 'application/json', '.txt': 'text/plain; charset=utf-8',
};

export function serve(root, port, host = '127.0.0.1') {
  const gzipped = new Map();
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://localhost');
    let file = path.join(root, path.normalize(decodeURIComponent(url.pathname)).replace(/^(\.\.[/\\])+/, ''));
    if (file.endsWith(path.sep)) file = path.join(file, 'index.html');
    fs.stat(file, (err, stat) => {
      if (err || !stat.isFile()) { res.writeHead(404); res.end('not found'); return; }
      const headers = {'Content-Type': types[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache'};
      // A precompressed NAME.br beside the file (the build writes them) goes to a browser that takes
      // Brotli, as a host serving precompressed files does; anything else is gzipped once here.
      const accepts = req.headers['accept-encoding'] || '';
      if (/\bbr\b/.test(accepts)) {
        const br = fs.statSync(file + '.br', {throwIfNoEntry: false});
        if (br && br.mtimeMs >= stat.mtimeMs) {
          res.writeHead(200, {...headers, 'Content-Encoding': 'br', 'Content-Length': br.size, 'Vary': 'Accept-Encoding'});
          fs.createReadStream(file + '.br').pipe(res);
          return;
        }
      }
      if (!/\bgzip\b/.test(accepts)) {
        res.writeHead(200, headers);
        fs.createReadStream(file).pipe(res);
        return;
      }
      const key = file + ':' + stat.mtimeMs;
      if (!gzipped.has(key)) gzipped.set(key, zlib.gzipSync(fs.readFileSync(file), {level: 9}));
      res.writeHead(200, {...headers, 'Content-Encoding': 'gzip', 'Vary': 'Accept-Encoding'});
      res.end(gzipped.get(key));
    });
  });
  return new Promise((resolve) => server.listen(port, host, () => resolve(server)));
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [root, port] = process.argv.slice(2);
  serve(root, Number(port || 8080)).then(() => console.log(`serving ${root} on http://127.0.0.1:${port || 8080}/`));
}
