// A small static server for the built site: the right types for wasm and the manifest, gzip when the
// browser asks for it, no caching by the browser (the service worker does that). Loopback only.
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
      if (!/\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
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
