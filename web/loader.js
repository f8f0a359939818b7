// The page's glue: the loading screen and its progress bar, the query string turned into the
// game's command-line words (a script fetched into the in-memory files first), and the page's
// own interface, window.crustwick: ready, dump(), readFile(), audio(), frameStats().
(function () {
  'use strict';

  var bar = document.getElementById('bar');
  var fill = document.getElementById('fill');
  var message = document.getElementById('message');
  var loading = document.getElementById('loading');

  function progress(fraction) {
    var percent = Math.max(0, Math.min(100, Math.round(fraction * 100)));
    fill.style.width = percent + '%';
    bar.setAttribute('aria-valuenow', String(percent));
  }

  function show(text) {
    message.textContent = text;
    loading.hidden = false;
  }

  var resolveReady;
  var timings = { firstFrameMs: null };

  var crustwick = {
    ready: new Promise(function (resolve) { resolveReady = resolve; }),
    timings: timings,
    status: null, // the run's exit status once it ended
    dump: function () { return Module.UTF8ToString(Module._crustwick_dump()); },
    // A file the run wrote (a script's dump or screenshot lines), as text, or as a data URL
    // for a PNG; null when there is none.
    readFile: function (path) {
      try {
        if (/\.png$/i.test(path)) {
          var bytes = Module.FS.readFile(path);
          var text = '';
          for (var i = 0; i < bytes.length; i += 0x8000) {
            text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
          }
          return 'data:image/png;base64,' + btoa(text);
        }
        return Module.FS.readFile(path, { encoding: 'utf8' });
      } catch (e) {
        return null;
      }
    },
    audio: function () { return Module.audioState ? Module.audioState() : null; },
    frameStats: function () { return JSON.parse(Module.UTF8ToString(Module._crustwick_frame_stats())); },
  };
  window.crustwick = crustwick;

  // Lines from the game: its warnings as console warnings, the rest as plain logs. A line
  // naming the program is a reason the run could not start: the player sees it too.
  function line(text) {
    if (/\] warning: /.test(text)) {
      console.warn(text);
    } else if (/^crustwick: /.test(text)) {
      console.warn(text);
      show(text.replace(/^crustwick: /, ''));
    } else {
      console.log(text);
    }
  }

  var Module = {
    noInitialRun: true,
    print: line,
    printErr: line,
    // The asset package reports "Downloading data... (LOADED/TOTAL)".
    setStatus: function (text) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
      if (m && Number(m[2]) > 0) progress(Number(m[1]) / Number(m[2]));
    },
    firstFrameDrawn: function () {
      timings.firstFrameMs = performance.now();
      loading.hidden = true;
      resolveReady();
    },
    runEnded: function (status) {
      crustwick.status = status;
    },
    onRuntimeInitialized: function () {
      progress(1);
      start().catch(function (error) {
        show(String(error && error.message ? error.message : error));
        console.warn(error);
      });
    },
  };
  window.Module = Module;

  // ?script=URL&seed=N&until=S ... : each word a flag of the desktop runner.
  async function start() {
    var args = [];
    var params = new URLSearchParams(location.search);
    for (var entry of params) {
      var key = entry[0];
      var value = entry[1];
      if (key === 'script') {
        var response = await fetch(value, { cache: 'no-store' });
        if (!response.ok) throw new Error('cannot load the script ' + value + ' (' + response.status + ')');
        var name = '/scripts/' + (value.split(/[?#]/)[0].split('/').pop() || 'script');
        Module.FS.mkdirTree('/scripts');
        Module.FS.writeFile(name, await response.text());
        args.push('--script', name);
      } else {
        args.push('--' + key);
        if (value !== '') args.push(value);
      }
    }
    Module.callMain(args);
  }
})();
