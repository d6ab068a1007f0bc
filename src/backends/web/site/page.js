// The page around the game: the loading bar, the game's data packages, one version of the game
// whole, the data folder in the browser's storage (and which tab owns it), the browser's back key,
// the page going to the background, kept pictures offered as downloads, web links, the service
// worker, and the scripted driver for the browser tests (window.dressup).
'use strict';
(function () {
  const fill = document.getElementById('fill');
  const loading = document.getElementById('loading');
  const message = document.getElementById('message');
  const canvas = document.getElementById('canvas');
  const VERSION = '@DRESSUP_SITE_VERSION@';

  function showProblem(text) {
    loading.classList.remove('gone');
    message.style.display = 'block';
    message.textContent = text;
  }

  // --- the driver's promises -----------------------------------------------------------------
  let resolveReady;
  const ready = new Promise((resolve) => { resolveReady = resolve; });
  let queue = Promise.resolve();
  let pendingCommand = null;   // {resolve, reject, out} of the command waiting for frames
  // Writes to the data folder are kept once a sync to the browser's storage has completed.
  let syncing = false, syncAgain = false, syncWaiters = [];

  function runCommand(line) {
    return new Promise((resolve, reject) => {
      const reply = JSON.parse(Module.ccall('dressup_command', 'string', ['string'], [String(line)]));
      if (reply.error) { reject(new Error(reply.error)); return; }
      if (!reply.pending) { resolve(reply.out); return; }
      pendingCommand = {resolve, out: reply.out};
    });
  }

  window.dressup = {
    ready,
    // Runs one driver command against the live game; resolves with what it printed.
    command(line) {
      const next = queue.then(() => ready).then(() => programWhole).then(() => runCommand(line));
      queue = next.catch(() => {});
      return next;
    },
    // This page's version (the build's; see "one version, whole" below).
    version: VERSION,
    // Resolves once every write made so far is in the browser's storage.
    persisted() {
      if (!syncing) return Promise.resolve();
      return new Promise((resolve) => syncWaiters.push(resolve));
    },
  };

  // --- storage ---------------------------------------------------------------------------------
  // The data folder is a copy in memory; after a frame that changed it, the game asks for it to be
  // kept (change number `upTo`), and hears back whether the browser kept it: a save shows as saved
  // only then. One store copies the whole folder in one IndexedDB transaction, all or nothing, with
  // IDBFS's own layout (so the start reads it back with FS.syncfs). The browser may refuse (no
  // IndexedDB in a private window, the site's data cleared while playing, the quota): the game shows
  // the failure sign, and a later store opens the database afresh and can succeed.
  const DB_NAME = '/data';
  let readBack = false;        // the folder was read back at start: only then may a store replace it
  let owner = true;            // this tab owns the data (see the tab ownership below)
  let wanted = 0;              // the highest change the game asked to keep
  let askedPersistent = false;

  function reportKept(upTo, ok) {
    if (Module.calledRun) callGame('dressup_kept', ['number', 'number'], [upTo, ok ? 1 : 0]);
  }

  // The cached connection goes when the browser closes it (site data cleared) or another version wants
  // the database, so the next store opens it again instead of failing on a dead connection.
  function forgetDatabase() {
    const db = IDBFS.dbs[DB_NAME];
    delete IDBFS.dbs[DB_NAME];
    try { if (db) db.close(); } catch (e) { /* already closed */ }
  }
  function openDatabase(callback) {
    // IDBFS stops the program outright where the browser has no IndexedDB at all.
    if (typeof indexedDB === 'undefined' || !indexedDB) { callback(new Error('this browser keeps no IndexedDB')); return; }
    IDBFS.getDB(DB_NAME, (err, db) => {
      if (err) { callback(err || new Error('IndexedDB cannot be opened')); return; }
      db.onclose = forgetDatabase;
      db.onversionchange = forgetDatabase;
      callback(null, db);
    });
  }

  // Copies the folder into IndexedDB: the files that changed, and removes what is gone, in one
  // transaction that either commits whole or not at all. `done(err)` is called exactly once.
  function storeFolder(done) {
    let finished = false;
    const finish = (err) => { if (!finished) { finished = true; done(err); } };
    try {
      const mount = FS.lookupPath('/data').node.mount;
      IDBFS.getLocalSet(mount, (err, local) => {
        if (err) return finish(err);
        openDatabase((err, db) => {
          if (err) return finish(err);
          let tx;
          try { tx = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite'); } catch (e) { forgetDatabase(); return finish(e); }
          tx.oncomplete = () => finish(null);
          tx.onabort = () => finish(tx.error || new Error('the store was aborted'));
          const store = tx.objectStore(IDBFS.DB_STORE_NAME);
          const fail = (e) => { try { tx.abort(); } catch (ignored) { /* already ending */ } finish(e); };
          const keys = store.index('timestamp').openKeyCursor();
          const remote = {};
          keys.onerror = () => fail(keys.error);
          keys.onsuccess = () => {
            const cursor = keys.result;
            if (cursor) { remote[cursor.primaryKey] = cursor.key; cursor.continue(); return; }
            try {
              for (const path of Object.keys(local.entries).sort()) {
                const when = local.entries[path].timestamp;
                if (remote[path] && remote[path].getTime() === when.getTime()) continue;
                IDBFS.loadLocalEntry(path, (e, entry) => {
                  if (e) return fail(e);
                  store.put(entry, path).onerror = (ev) => fail(ev.target.error);
                });
              }
              for (const path of Object.keys(remote).sort().reverse())
                if (!local.entries[path]) store.delete(path).onerror = (ev) => fail(ev.target.error);
            } catch (e) { fail(e); }
          };
        });
      });
    } catch (e) { finish(e); }
  }

  // Once something is kept, the browser is asked not to evict the site's storage under pressure
  // (docs/web.md says what a refusal means); asked once per page.
  function askPersistent() {
    if (askedPersistent || !(navigator.storage && navigator.storage.persist)) return;
    askedPersistent = true;
    navigator.storage.persisted()
      .then((already) => already || navigator.storage.persist())
      .then((granted) => { window.dressup.persistent = granted; })
      .catch(() => { window.dressup.persistent = false; });
  }

  function persist(upTo) {
    wanted = Math.max(wanted, upTo || 0);
    if (!owner || !readBack) {
      // Not ours to write (another tab has the game), or never read back (writing would replace
      // what is stored with an empty folder): refused, and the game shows it.
      reportKept(wanted, false);
      return;
    }
    if (syncing) { syncAgain = true; return; }
    syncing = true;
    const covering = wanted;
    storeFolder((err) => {
      if (err) {
        console.warn('Dress Up Stars: the browser did not keep the saved data', err);
        forgetDatabase();
      }
      reportKept(covering, !err);
      if (!err) askPersistent();
      if (syncAgain) { syncAgain = false; syncing = false; persist(wanted); return; }
      syncing = false;
      const waiters = syncWaiters;
      syncWaiters = [];
      waiters.forEach((w) => w());
    });
  }

  function offerDownload(path) {
    const bytes = FS.readFile(path);
    const url = URL.createObjectURL(new Blob([bytes], {type: 'image/png'}));
    const a = document.createElement('a');
    a.href = url;
    a.download = path.split('/').pop();
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  }

  // --- back key and the background ---------------------------------------------------------------
  // One history entry of our own sits on top of the page: the back gesture or key takes it off, the
  // game hears the device's back key, and the entry goes back on.
  let leaving = false;
  function trapBack() { history.pushState({dressup: 'back'}, ''); }
  window.addEventListener('popstate', () => {
    if (leaving) return;
    trapBack();
    if (Module.calledRun) callGame('dressup_back_key', [], []);
  });
  document.addEventListener('visibilitychange', () => {
    if (Module.calledRun) callGame('dressup_focus', ['number'], [document.hidden ? 0 : 1]);
  });
  // No long-press menu, no pinch zoom, no scrolling, no double-tap zoom.
  for (const type of ['contextmenu', 'selectstart', 'dragstart', 'gesturestart'])
    document.addEventListener(type, (e) => e.preventDefault());
  document.addEventListener('touchmove', (e) => e.preventDefault(), {passive: false});
  document.addEventListener('dblclick', (e) => e.preventDefault());

  // --- the Android app ---------------------------------------------------------------------------
  // Inside the app, the shell serves the page from the package at its own origin and, once the page
  // has loaded, hands it a message port that only a page of that origin is given: quitting closes
  // the app through it, and web addresses leave for the phone's browser or store.
  const inAndroidApp = location.origin === 'https://appassets.androidplatform.net';
  let shell = null;
  window.addEventListener('message', (e) => {
    if (inAndroidApp && !shell && e.data === 'dressup-shell' && e.ports && e.ports.length === 1) shell = e.ports[0];
  });
  function openOutside(url) {
    if (!shell) return false;
    shell.postMessage('open ' + url);
    return true;
  }

  // Where the game would quit: the app closes; in a browser the page goes back to where the player
  // came from, and when nothing is before it (opened straight, or the installed web app), the game
  // starts again from the splash.
  function leave() {
    leaving = true;
    const before = location.href;
    window.dressup.persisted().then(() => {
      if (shell) { shell.postMessage('quit'); return; }
      history.go(-2);
      setTimeout(() => { if (location.href === before && document.visibilityState === 'visible') location.reload(); }, 700);
    });
  }

  // --- one tab owns the data ------------------------------------------------------------------
  // Two tabs of the game share one IndexedDB. Only the tab holding the Web Lock reads and stores the
  // data folder. A new tab asks the owner (over a BroadcastChannel) to hand over and waits in line for
  // the lock, showing the "open elsewhere" picture: the owner stops its game, lets its last store land,
  // and lets go; the new tab then reads the folder back and starts, so whatever the first tab saved is
  // in it. The tab that let go shows the picture with a play button that takes the game back (a
  // reload, which asks in the same way). Without Web Locks (old browsers) the page runs alone, as before.
  const LOCK = 'dressup-stars-data';
  const channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel('dressup-stars') : null;
  const elsewhere = document.getElementById('elsewhere');
  const playHere = document.getElementById('playhere');
  let letGo = null;            // lets go of the lock this tab holds

  function showElsewhere(shown, canTakeBack) {
    elsewhere.classList.toggle('shown', shown);
    playHere.classList.toggle('shown', Boolean(canTakeBack));
  }
  playHere.addEventListener('click', () => location.reload());

  function takeOwnership(start) {
    if (!(navigator.locks && navigator.locks.request)) { start(); return; }
    const hold = () => new Promise((release) => { letGo = release; showElsewhere(false); start(); });
    navigator.locks.request(LOCK, {ifAvailable: true}, (lock) => {
      if (lock) return hold();
      showElsewhere(true, false);
      if (channel) channel.postMessage({type: 'take-over'});
      navigator.locks.request(LOCK, hold);
      return undefined;
    }).catch((e) => { console.warn('Dress Up Stars: the data lock failed', e); start(); });
  }

  function handOver() {
    if (!letGo || !owner) return;
    showElsewhere(true, true);
    if (Module.calledRun) {
      callGame('dressup_focus', ['number'], [0]);
      if (Module.pauseMainLoop) Module.pauseMainLoop();
    }
    try { if (Module.SDL2 && Module.SDL2.audioContext) Module.SDL2.audioContext.suspend(); } catch (e) { /* no sound */ }
    // Everything changed so far is stored before the other tab reads it.
    persist(wanted);
    window.dressup.persisted().then(() => {
      owner = false;
      const release = letGo;
      letGo = null;
      release();
    });
  }
  if (channel) channel.onmessage = (e) => { if (e.data && e.data.type === 'take-over') handOver(); };

  // --- one version, whole ------------------------------------------------------------------------
  // The build stamps its version into this page, the package list (packages.js), the program
  // (dressup.js, and a custom section of dressup.wasm), and lists each package's hashes. In the middle
  // of a deploy a server may hand out files of two versions side by side (a new page beside the old
  // program, or the reverse); such a mix is never started: the page loads again, a little later each
  // time, until it finds one version whole (from the service worker, or from the finished deploy), and
  // after a few tries says the game could not start rather than loading for ever. Every check rides on
  // a fetch the page makes anyway: none adds a round trip before the program starts.
  const RELOADS_KEY = 'dressup-version-reloads';
  const RELOAD_DELAYS = [1, 2, 4, 8];   // seconds before each load again
  // The tab's count of loads again (a browser that keeps no storage for the site refuses even this:
  // then the page does not load again at all, and so never loops).
  function reloadsSoFar(count) {
    try {
      if (count === undefined) return Number(sessionStorage.getItem(RELOADS_KEY) || 0);
      if (count === 0) sessionStorage.removeItem(RELOADS_KEY);
      else sessionStorage.setItem(RELOADS_KEY, String(count));
      return count;
    } catch (e) {
      return RELOAD_DELAYS.length;
    }
  }
  const reloads = reloadsSoFar();
  let reloading = false;
  let started = false;         // the first frame is up

  class OtherVersion extends Error {}

  function reloadForOneVersion(what) {
    if (reloading) return;
    reloading = true;
    console.warn('Dress Up Stars: ' + what + ' (this page is version ' + VERSION + ')');
    if (reloads >= RELOAD_DELAYS.length || reloadsSoFar(reloads + 1) !== reloads + 1) {
      // A site that stays mixed is broken, not being deployed: the screens already in go on.
      if (!started) showProblem('The game could not start. Please try again later.');
      return;
    }
    setTimeout(() => window.dressup.persisted().then(() => location.reload()), 1000 * RELOAD_DELAYS[reloads]);
  }
  // After a load again, the fetches ask the server afresh rather than the browser's own cache.
  const fetchOptions = reloads > 0 ? {cache: 'no-cache'} : {};

  async function sha256(buffer) {
    const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', buffer));
    return Array.from(digest, (b) => b.toString(16).padStart(2, '0')).join('');
  }
  // Resolves with `buffer` if it has the hash the package list gives it. Without WebCrypto (a page
  // served over plain http from another machine) there is no worker either, and nothing is checked.
  function checked(buffer, hash, name) {
    if (!hash || !(self.crypto && crypto.subtle)) return Promise.resolve(buffer);
    return sha256(buffer).then((h) => {
      if (h !== hash) throw new OtherVersion(name + ' is of another version');
      return buffer;
    });
  }

  const packagesOfVersion = self.dressupPackagesVersion === VERSION;
  if (!packagesOfVersion) reloadForOneVersion('packages.js is version ' + self.dressupPackagesVersion);

  // Throws unless a compiled part of the program says this page's version.
  function checkStamp(module, name) {
    const stamp = WebAssembly.Module.customSections(module, 'dressup-version');
    const wasmVersion = stamp.length ? new TextDecoder().decode(stamp[0]) : 'unstamped';
    if (wasmVersion !== VERSION) throw new OtherVersion(name + ' is version ' + wasmVersion);
  }

  // The program, compiled as it streams in; its version is read from the compiled module before it
  // is instantiated (dressup.js calls this in place of its own fetch).
  function instantiateProgram(imports, receive) {
    const compile = () => fetch('dressup.wasm', {credentials: 'same-origin', ...fetchOptions}).then((response) => {
      if (!response.ok) throw new Error('dressup.wasm: ' + response.status + ' ' + response.statusText);
      return WebAssembly.compileStreaming(response);
    });
    // A server that does not call it application/wasm: compiled from its bytes.
    const compileBytes = () => fetch('dressup.wasm', {credentials: 'same-origin', ...fetchOptions})
      .then((response) => response.arrayBuffer()).then((bytes) => WebAssembly.compile(bytes));
    const compiled = typeof WebAssembly.compileStreaming === 'function'
      ? compile().catch((e) => (e instanceof TypeError ? compileBytes() : Promise.reject(e))) : compileBytes();
    compiled.then((module) => {
      checkStamp(module, 'dressup.wasm');
      if (self.dressupProgramVersion !== VERSION) throw new OtherVersion('dressup.js is version ' + self.dressupProgramVersion);
      if (!packagesOfVersion) throw new OtherVersion('packages.js is of another version');
      return module;
    }).then((module) => {
      WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module),
        (e) => showProblem('The game could not be loaded: ' + e.message));
    }, (e) => reloadForOneVersion(e instanceof OtherVersion ? e.message : 'the program could not be loaded: ' + e.message));
    return {};
  }

  // --- the game's data ----------------------------------------------------------------------------
  // The packages (packages.js, made by the build) in the order the screens need them. The first, the
  // splash's, is fetched at once beside the program and is in before the game starts; the others one
  // after the other once the first frame is up, each handed to the game as it comes in (a screen is
  // entered only once its package is in). A fetch that fails is tried again, a little later each time.
  const packages = self.dressupPackages || [];

  function fetchOnce(url, onProgress) {
    return fetch(url, fetchOptions).then((response) => {
      if (!response.ok) throw new Error(url + ': ' + response.status + ' ' + response.statusText);
      if (!onProgress || !response.body) return response.arrayBuffer();
      const total = Number(response.headers.get('Content-Length')) || 0;
      const reader = response.body.getReader();
      const chunks = [];
      let got = 0;
      const pump = () => reader.read().then(({done, value}) => {
        if (done) return;
        chunks.push(value);
        got += value.length;
        onProgress(got, total);
        return pump();
      });
      return pump().then(() => {
        const bytes = new Uint8Array(got);
        let at = 0;
        for (const c of chunks) { bytes.set(c, at); at += c.length; }
        return bytes.buffer;
      });
    });
  }

  // `once()` until it succeeds, a little later each time (up to every 15 s); `what` is said once. A
  // file of another version is not tried again: the page loads again (see above).
  function tried(what, once) {
    let delay = 500, told = false;
    const attempt = () => once().catch((e) => {
      if (e instanceof OtherVersion) throw e;
      if (!told) console.warn('Dress Up Stars: ' + what + ' could not be fetched; trying again', e);
      told = true;
      delay = Math.min(delay * 2, 15000);
      return new Promise((resolve) => setTimeout(resolve, delay)).then(attempt);
    });
    return attempt();
  }

  function fetchPackage(p, onProgress) {
    const hashes = p.sha256 || {};
    return tried('the data package ' + p.name, () => Promise.all([
      fetchOnce(p.index).then((b) => checked(b, hashes.index, p.index)).then((b) => JSON.parse(new TextDecoder().decode(b))),
      fetchOnce(p.data, onProgress).then((b) => checked(b, hashes.data, p.data))]))
      .then(([index, data]) => ({index, bytes: new Uint8Array(data)}));
  }

  // Writes a package's files into the game's file system (each file a view of the package's bytes).
  function install({index, bytes}) {
    for (const f of index.files) {
      FS.mkdirTree(f.filename.slice(0, f.filename.lastIndexOf('/')));
      FS.writeFile(f.filename, bytes.subarray(f.start, f.end), {canOwn: true});
    }
  }

  const first = !packagesOfVersion ? new Promise(() => {}) : packages.length ? fetchPackage(packages[0], (got, total) => {
    // The content length is the compressed size when the server compresses: the bar stops at full.
    if (total > 0) fill.style.width = Math.min(100, (100 * got) / total).toFixed(1) + '%';
  }) : Promise.reject(new Error('packages.js is missing'));
  first.catch(() => {});

  // The others, in order, once the first frame is up; then the service worker, which caches every
  // file of the site, so that it does not compete with the screens' data for the connection.
  function fetchTheRest() {
    let chain = fetchRestOfProgram().then((module) => {
      completeProgram(module);
      callGame('dressup_data_arrived', ['string'], [PROGRAM_PART]);
    });
    for (const p of packages.slice(1)) {
      chain = chain.then(() => fetchPackage(p)).then((pkg) => {
        install(pkg);
        callGame('dressup_data_arrived', ['string'], [p.name]);
      });
    }
    // The whole version is in: a later mix may load again as many times as this one could.
    return chain.then(() => { reloadsSoFar(0); registerWorker(); },
                      (e) => reloadForOneVersion(e.message));
  }

  // --- the program's second part -------------------------------------------------------------
  // The build splits the program in two (SplitProgram.cmake): dressup.wasm holds what the splash runs,
  // dressup.deferred.wasm the rest, fetched first of all once the first frame is up. The game hears
  // of it as of a data part ("program", before the menu's), so no other
  // screen is entered before the program is whole; the page's own calls into the game wait for it
  // too. A function of the second part called before it has come (one the splash's record missed)
  // lands in Emscripten's placeholder, which calls loadSplitModule: the part is then fetched there and
  // then, and the game waits for it rather than failing.
  const DEFERRED = 'dressup.deferred.wasm';
  const PROGRAM_PART = 'program';
  let whole = false;
  let resolveWhole;
  const programWhole = new Promise((resolve) => { resolveWhole = resolve; });

  function completeProgram(module) {
    if (whole) return;
    checkStamp(module, DEFERRED);
    // Instantiating the second part puts its functions in the place of the placeholders.
    new WebAssembly.Instance(module, {primary: Module.asm});
    whole = true;
    resolveWhole();
  }

  function callGame(name, types, args) {
    if (whole) Module.ccall(name, null, types, args);
    else programWhole.then(() => Module.ccall(name, null, types, args));
  }

  // Fetched like a data package: tried again, a little later each time, unless it is of another version.
  function fetchRestOfProgram() {
    return tried('the rest of the program', () => fetchOnce(DEFERRED).then((bytes) => WebAssembly.compile(bytes))
      .then((module) => { checkStamp(module, DEFERRED); return module; }));
  }

  // Called by a placeholder while the second part is not in: fetched at once, synchronously (the page
  // cannot go on with the call otherwise). A part of another version, or none, stops the game with
  // the reason shown; the page then loads again as for any mix.
  function loadRestNow() {
    if (whole) return;
    let module;
    try {
      const xhr = new XMLHttpRequest();
      xhr.open('GET', DEFERRED, false);
      xhr.overrideMimeType('text/plain; charset=x-user-defined');
      xhr.send();
      if (xhr.status !== 200) throw new Error(DEFERRED + ': ' + xhr.status + ' ' + xhr.statusText);
      const text = xhr.responseText;
      const bytes = new Uint8Array(text.length);
      for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i) & 0xff;
      module = new WebAssembly.Module(bytes);
      completeProgram(module);
    } catch (e) {
      if (e instanceof OtherVersion) reloadForOneVersion(e.message);
      else showProblem('The game could not be loaded: ' + e.message);
      throw e;
    }
  }

  // --- the module ------------------------------------------------------------------------------
  window.Module = {
    canvas,
    preRun: [() => {
      // The data folder lives in IndexedDB; the game starts once it has been read back.
      FS.mkdir('/data');
      FS.mount(IDBFS, {}, '/data');
      Module.addRunDependency('dressup-data');
      takeOwnership(() => {
        if (typeof indexedDB === 'undefined' || !indexedDB) {
          console.warn('Dress Up Stars: this browser keeps no IndexedDB; nothing will be saved');
          Module.removeRunDependency('dressup-data');
          return;
        }
        FS.syncfs(true, (err) => {
          if (err) console.warn('Dress Up Stars: the saved data could not be read; nothing will be saved', err);
          else readBack = true;
          Module.removeRunDependency('dressup-data');
        });
      });
      // The splash's data, before the game starts.
      Module.addRunDependency('dressup-first-package');
      first.then((pkg) => {
        install(pkg);
        Module.removeRunDependency('dressup-first-package');
      }, (e) => (e instanceof OtherVersion ? reloadForOneVersion(e.message) : showProblem('The game could not be loaded: ' + e.message)));
    }],
    instantiateWasm: instantiateProgram,
    loadSplitModule: loadRestNow,
    print(text) { console.log(text); },
    printErr(text) { console.warn(text); },
    onAbort(what) { showProblem('The game stopped: ' + what); },
    // Called by the game.
    dressupFirstFrame() {
      started = true;
      fill.style.width = '100%';
      loading.classList.add('gone');
      resolveReady(performance.now());
      fetchTheRest();
    },
    // The parts still to come, for the game: [{name, for}], in order (the program's second part first).
    dressupExpected() {
      // The program's part names no screen of its own: coming first, it is needed by every screen
      // whose data comes after it, and by the sound (whose code is in it).
      const parts = [{name: PROGRAM_PART, for: ['Sound']}];
      return JSON.stringify(parts.concat(packages.slice(1).map((p) => ({name: p.name, for: p.for}))));
    },
    dressupCommandDone() {
      const c = pendingCommand;
      pendingCommand = null;
      if (c) c.resolve(c.out);
    },
    dressupPersist: persist,
    dressupOfferDownload: offerDownload,
    dressupLeave: leave,
    dressupOpenUrl: openOutside,
  };
  trapBack();
  if (!window.WebAssembly) showProblem('This browser cannot run the game (no WebAssembly).');

  // A new build served takes over at the next start; the one running goes on undisturbed. The app's
  // shell answers every request from the package itself, so no service worker is needed (nor could
  // one fetch the files) there.
  function registerWorker() {
    if (!('serviceWorker' in navigator) || inAndroidApp) return;
    navigator.serviceWorker.register('sw.js').catch((e) => console.warn('Dress Up Stars: offline play is off', e));
  }
})();
