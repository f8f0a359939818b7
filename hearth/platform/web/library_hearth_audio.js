// The browser half of WebAudioBackend: one AudioContext made at the page's first touch, click
// or key (browsers start sound only then), MP3s decoded by Web Audio from the in-memory files,
// music and effects each through their own gain, pause and resume by position.

mergeInto(LibraryManager.library, {
  $hearthAudio__deps: ['$FS'],
  $hearthAudio: {
    ctx: null,
    musicGain: null,
    effectsGain: null,
    musicVolume: 1,
    effectsVolume: 1,
    buffers: {}, // path -> Promise of an AudioBuffer, or of null when it cannot decode
    music: null, // {path, loop, buffer, source, startedAt, offset, paused}
    effects: {}, // id -> {path, loop, rate, pan, gain, buffer, source, node, ...}
    unlockEvents: ['touchend', 'mousedown', 'pointerup', 'keydown', 'click'],

    unlock: function () {
      var a = hearthAudio;
      if (!a.ctx) {
        var Context = window.AudioContext || window.webkitAudioContext;
        a.ctx = new Context();
        a.musicGain = a.ctx.createGain();
        a.musicGain.gain.value = a.musicVolume;
        a.musicGain.connect(a.ctx.destination);
        a.effectsGain = a.ctx.createGain();
        a.effectsGain.gain.value = a.effectsVolume;
        a.effectsGain.connect(a.ctx.destination);
        if (a.music && !a.music.paused) a.startMusic(0);
      }
      a.ctx.resume().then(function () {
        if (a.ctx.state === 'running') {
          a.unlockEvents.forEach(function (type) {
            document.removeEventListener(type, a.unlock, true);
          });
        }
      }, function () {});
    },

    buffer: function (path) {
      var a = hearthAudio;
      var p = a.buffers[path];
      if (p) return p;
      var bytes;
      try {
        bytes = FS.readFile(path);
      } catch (e) {
        p = Promise.resolve(null);
        a.buffers[path] = p;
        return p;
      }
      var data = bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength);
      p = new Promise(function (resolve) {
        a.ctx.decodeAudioData(data, resolve, function () {
          console.warn('Web Audio: cannot decode ' + path);
          resolve(null);
        });
      });
      a.buffers[path] = p;
      return p;
    },

    // Starts the music's source at its remembered offset once its sound is decoded.
    startMusic: function () {
      var a = hearthAudio;
      var m = a.music;
      if (!a.ctx || !m) return;
      a.buffer(m.path).then(function (buffer) {
        if (a.music !== m || m.paused || m.source || !buffer) return;
        var source = a.ctx.createBufferSource();
        source.buffer = buffer;
        source.loop = m.loop;
        source.connect(a.musicGain);
        var offset = m.loop ? m.offset % buffer.duration : Math.min(m.offset, buffer.duration);
        source.start(0, offset);
        m.buffer = buffer;
        m.source = source;
        m.startedAt = a.ctx.currentTime - offset;
        source.onended = function () {
          if (m.source === source) {
            m.source = null;
            if (!m.loop) m.ended = true;
          }
        };
      });
    },

    stopSource: function (s) {
      if (!s.source) return;
      var source = s.source;
      s.source = null;
      source.onended = null;
      try { source.stop(); } catch (e) {}
      source.disconnect();
    },

    startEffect: function (e) {
      var a = hearthAudio;
      a.buffer(e.path).then(function (buffer) {
        if (a.effects[e.id] !== e || e.paused || e.source || !buffer) return;
        var source = a.ctx.createBufferSource();
        source.buffer = buffer;
        source.loop = e.loop;
        source.playbackRate.value = e.rate;
        var node = a.ctx.createGain();
        node.gain.value = e.gain;
        source.connect(node);
        if (e.pan && a.ctx.createStereoPanner) {
          var panner = a.ctx.createStereoPanner();
          panner.pan.value = e.pan;
          node.connect(panner);
          panner.connect(a.effectsGain);
        } else {
          node.connect(a.effectsGain);
        }
        var offset = e.loop ? e.offset % buffer.duration : e.offset;
        if (offset >= buffer.duration) {
          delete a.effects[e.id];
          return;
        }
        source.start(0, offset);
        e.source = source;
        e.startedAt = a.ctx.currentTime - offset / e.rate;
        source.onended = function () {
          if (e.source === source) delete a.effects[e.id];
        };
      });
    },

    position: function (s) {
      return (hearthAudio.ctx.currentTime - s.startedAt) * (s.rate || 1);
    },

    state: function () {
      var a = hearthAudio;
      var playing = 0;
      Object.keys(a.effects).forEach(function (id) { if (a.effects[id].source) ++playing; });
      return {
        context: a.ctx ? a.ctx.state : 'waiting for a touch',
        music: a.music ? a.music.path : null,
        musicPlaying: !!(a.music && a.music.source),
        musicPaused: !!(a.music && a.music.paused),
        musicLoops: !!(a.music && a.music.source && a.music.source.loop),
        musicVolume: a.musicVolume,
        effectsVolume: a.effectsVolume,
        effectsPlaying: playing,
      };
    },
  },

  hearth_audio_open__deps: ['$hearthAudio'],
  hearth_audio_open: function () {
    if (!(window.AudioContext || window.webkitAudioContext)) return 0;
    var a = hearthAudio;
    a.unlockEvents.forEach(function (type) {
      document.addEventListener(type, a.unlock, true);
    });
    Module['audioState'] = a.state;
    return 1;
  },

  hearth_audio_close__deps: ['$hearthAudio'],
  hearth_audio_close: function () {
    var a = hearthAudio;
    if (a.music) a.stopSource(a.music);
    Object.keys(a.effects).forEach(function (id) { a.stopSource(a.effects[id]); });
    a.effects = {};
    a.music = null;
    a.buffers = {};
    a.unlockEvents.forEach(function (type) {
      document.removeEventListener(type, a.unlock, true);
    });
    if (a.ctx) a.ctx.close();
    a.ctx = null;
  },

  hearth_audio_music__deps: ['$hearthAudio'],
  hearth_audio_music: function (pathPtr, loop) {
    var a = hearthAudio;
    if (a.music) a.stopSource(a.music);
    a.music = { path: UTF8ToString(pathPtr), loop: !!loop, source: null, offset: 0, paused: false };
    a.startMusic();
  },

  hearth_audio_music_stop__deps: ['$hearthAudio'],
  hearth_audio_music_stop: function () {
    var a = hearthAudio;
    if (a.music) a.stopSource(a.music);
    a.music = null;
  },

  hearth_audio_music_pause__deps: ['$hearthAudio'],
  hearth_audio_music_pause: function (paused) {
    var a = hearthAudio;
    var m = a.music;
    if (!m || m.paused === !!paused) return;
    if (paused) {
      if (m.source) m.offset = a.position(m);
      a.stopSource(m);
      m.paused = true;
    } else {
      m.paused = false;
      if (!m.ended) a.startMusic();
    }
  },

  hearth_audio_music_volume__deps: ['$hearthAudio'],
  hearth_audio_music_volume: function (volume) {
    var a = hearthAudio;
    a.musicVolume = volume;
    if (a.musicGain) a.musicGain.gain.value = volume;
  },

  hearth_audio_effect__deps: ['$hearthAudio'],
  hearth_audio_effect: function (pathPtr, id, loop, pitch, pan, gain) {
    var a = hearthAudio;
    // Before the first touch there is no sound to play it on; it would come late later.
    if (!a.ctx) return;
    var e = { id: id, path: UTF8ToString(pathPtr), loop: !!loop, rate: pitch > 0 ? pitch : 1,
              pan: pan, gain: gain, source: null, offset: 0, paused: false };
    a.effects[id] = e;
    a.startEffect(e);
  },

  hearth_audio_effect_stop__deps: ['$hearthAudio'],
  hearth_audio_effect_stop: function (id) {
    var a = hearthAudio;
    var e = a.effects[id];
    if (!e) return;
    a.stopSource(e);
    delete a.effects[id];
  },

  hearth_audio_effect_pause__deps: ['$hearthAudio'],
  hearth_audio_effect_pause: function (id, paused) {
    var a = hearthAudio;
    var e = a.effects[id];
    if (!e || e.paused === !!paused) return;
    if (paused) {
      if (e.source) e.offset = a.position(e);
      a.stopSource(e);
      e.paused = true;
    } else {
      e.paused = false;
      a.startEffect(e);
    }
  },

  hearth_audio_effects_pause__deps: ['$hearthAudio', 'hearth_audio_effect_pause'],
  hearth_audio_effects_pause: function (paused) {
    Object.keys(hearthAudio.effects).forEach(function (id) {
      _hearth_audio_effect_pause(Number(id), paused);
    });
  },

  hearth_audio_effects_stop__deps: ['$hearthAudio'],
  hearth_audio_effects_stop: function () {
    var a = hearthAudio;
    Object.keys(a.effects).forEach(function (id) { a.stopSource(a.effects[id]); });
    a.effects = {};
  },

  hearth_audio_effects_volume__deps: ['$hearthAudio'],
  hearth_audio_effects_volume: function (volume) {
    var a = hearthAudio;
    a.effectsVolume = volume;
    if (a.effectsGain) a.effectsGain.gain.value = volume;
  },

  hearth_audio_preload__deps: ['$hearthAudio'],
  hearth_audio_preload: function (pathPtr) {
    if (hearthAudio.ctx) hearthAudio.buffer(UTF8ToString(pathPtr));
  },

  hearth_audio_unload__deps: ['$hearthAudio'],
  hearth_audio_unload: function (pathPtr) {
    hearthAudio.buffers[UTF8ToString(pathPtr)] = undefined;
  },
});
