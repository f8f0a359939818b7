// The browser half of WebGlRenderer: pictures decoded by the browser from the in-memory files
// and uploaded as WebGL textures, and the canvas saved as a PNG by the browser's encoder.

mergeInto(LibraryManager.library, {
  $hearthGl: {
    // path -> {state: 'decoding' | 'ready' | 'failed', id: GL texture name}
    pictures: {},

    upload: function (path, entry, bitmap) {
      if (hearthGl.pictures[path] !== entry) {
        // Let go while it was decoding.
        bitmap.close();
        return;
      }
      var gl = GLctx;
      var texture = gl.createTexture();
      gl.bindTexture(gl.TEXTURE_2D, texture);
      gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, false);
      gl.pixelStorei(gl.UNPACK_COLORSPACE_CONVERSION_WEBGL, gl.NONE);
      gl.pixelStorei(gl.UNPACK_FLIP_Y_WEBGL, false);
      gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, bitmap);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
      bitmap.close();
      var id = GL.getNewId(GL.textures);
      texture.name = id;
      GL.textures[id] = texture;
      entry.id = id;
      entry.state = 'ready';
    },
  },

  hearth_gl_texture__deps: ['$hearthGl', '$GL', '$FS'],
  hearth_gl_texture: function (pathPtr) {
    var path = UTF8ToString(pathPtr);
    var entry = hearthGl.pictures[path];
    if (entry) {
      return entry.state === 'ready' ? entry.id : entry.state === 'failed' ? -1 : 0;
    }
    entry = { state: 'decoding', id: 0 };
    hearthGl.pictures[path] = entry;
    var bytes;
    try {
      bytes = FS.readFile(path);
    } catch (e) {
      entry.state = 'failed';
      return -1;
    }
    // Straight alpha and the stored colours, as the desktop draws them.
    createImageBitmap(new Blob([bytes], { type: 'image/png' }), {
      premultiplyAlpha: 'none',
      colorSpaceConversion: 'none',
    }).then(
      function (bitmap) { hearthGl.upload(path, entry, bitmap); },
      function () { entry.state = 'failed'; }
    );
    return 0;
  },

  hearth_gl_release__deps: ['$hearthGl', '$GL'],
  hearth_gl_release: function (pathPtr) {
    var path = UTF8ToString(pathPtr);
    var entry = hearthGl.pictures[path];
    if (!entry) return;
    delete hearthGl.pictures[path];
    if (entry.state === 'ready' && GL.textures[entry.id]) {
      GLctx.deleteTexture(GL.textures[entry.id]);
      GL.textures[entry.id] = null;
    }
  },

  hearth_gl_save_png__deps: ['$FS'],
  hearth_gl_save_png: function (selectorPtr, pathPtr) {
    var canvas = document.querySelector(UTF8ToString(selectorPtr));
    if (!canvas) return 0;
    try {
      var url = canvas.toDataURL('image/png');
      var text = atob(url.substring(url.indexOf(',') + 1));
      var bytes = new Uint8Array(text.length);
      for (var i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
      var path = UTF8ToString(pathPtr);
      var slash = path.lastIndexOf('/');
      if (slash > 0) FS.mkdirTree(path.substring(0, slash));
      FS.writeFile(path, bytes);
      return 1;
    } catch (e) {
      return 0;
    }
  },
});
