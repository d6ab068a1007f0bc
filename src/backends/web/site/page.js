// The page around the game: the loading bar, the data folder in the browser's storage, the browser's
// back key, the page going to the background, kept pictures offered as downloads, the service worker,
// and the scripted driver for the browser tests (window.dressup).
'use strict';
(function () {
  const fill = document.getElementById('fill');
  const loading = document.getElementById('loading');
  const message = document.getElementById('message');
  const canvas = document.getElementById('canvas');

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
      const next = queue.then(() => ready).then(() => runCommand(line));
      queue = next.catch(() => {});
      return next;
    },
    // Resolves once every write made so far is in the browser's storage.
    persisted() {
      if (!syncing) return Promise.resolve();
      return new Promise((resolve) => syncWaiters.push(resolve));
    },
  };

  // --- storage ---------------------------------------------------------------------------------
  function persist() {
    if (syncing) { syncAgain = true; return; }
    syncing = true;
    FS.syncfs(false, (err) => {
      if (err) console.warn('Dress Up Stars: saving to the browser storage failed', err);
      if (syncAgain) { syncAgain = false; syncing = false; persist(); return; }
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
    if (Module.calledRun) Module.ccall('dressup_back_key', null, [], []);
  });
  document.addEventListener('visibilitychange', () => {
    if (Module.calledRun) Module.ccall('dressup_focus', null, ['number'], [document.hidden ? 0 : 1]);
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

  // --- the module ------------------------------------------------------------------------------
  window.Module = {
    canvas,
    preRun: [() => {
      // The data folder lives in IndexedDB; the game starts once it has been read back.
      FS.mkdir('/data');
      FS.mount(IDBFS, {}, '/data');
      Module.addRunDependency('dressup-data');
      FS.syncfs(true, (err) => {
        if (err) console.warn('Dress Up Stars: the saved data could not be read', err);
        Module.removeRunDependency('dressup-data');
      });
    }],
    setStatus(text) {
      const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (m) fill.style.width = Math.min(100, (100 * Number(m[1])) / Number(m[2])).toFixed(1) + '%';
    },
    print(text) { console.log(text); },
    printErr(text) { console.warn(text); },
    onAbort(what) { showProblem('The game stopped: ' + what); },
    // Called by the game.
    dressupFirstFrame() {
      fill.style.width = '100%';
      loading.classList.add('gone');
      resolveReady();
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

  // The app's shell answers every request from the package itself, so no service worker is needed
  // (nor could one fetch the files) there.
  if ('serviceWorker' in navigator && !inAndroidApp) {
    // A new build served takes over at the next start; the one running goes on undisturbed.
    window.addEventListener('load', () => navigator.serviceWorker.register('sw.js').catch((e) => console.warn('Dress Up Stars: offline play is off', e)));
  }
})();
