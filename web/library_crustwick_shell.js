// The browser half of WebShell: confirm, leaving, the busy spinner and the share; and the
// two moments the page (loader.js) hears of: the first frame drawn, the run's end.

mergeInto(LibraryManager.library, {
  crustwick_page_first_frame: function () {
    if (Module['firstFrameDrawn']) Module['firstFrameDrawn']();
  },

  crustwick_page_ended: function (status) {
    if (Module['runEnded']) Module['runEnded'](status);
  },

  crustwick_shell_confirm: function (questionPtr) {
    return window.confirm(UTF8ToString(questionPtr)) ? 1 : 0;
  },

  crustwick_shell_leave: function () {
    if (Module['leavePage']) Module['leavePage']();
  },

  crustwick_shell_busy: function (shown) {
    var busy = document.getElementById('busy');
    if (busy) busy.hidden = !shown;
  },

  crustwick_shell_share__deps: ['$FS'],
  crustwick_shell_share: function (pathPtr, titlePtr, done) {
    var finish = function () { _crustwick_shell_shared(done); };
    var bytes;
    try {
      bytes = FS.readFile(UTF8ToString(pathPtr));
    } catch (e) {
      console.warn('share: the picture is not there');
      setTimeout(finish, 0);
      return;
    }
    var name = 'Saved_Image.png';
    var download = function () {
      var url = URL.createObjectURL(new Blob([bytes], { type: 'image/png' }));
      var a = document.createElement('a');
      a.href = url;
      a.download = name;
      document.body.appendChild(a);
      a.click();
      a.remove();
      setTimeout(function () { URL.revokeObjectURL(url); }, 10000);
      Module['lastShare'] = 'download';
      finish();
    };
    var file = new File([bytes], name, { type: 'image/png' });
    var data = { files: [file], title: UTF8ToString(titlePtr) };
    if (navigator.canShare && navigator.share && navigator.canShare(data)) {
      navigator.share(data).then(function () {
        Module['lastShare'] = 'shared';
        finish();
      }, function (error) {
        // Cancelled by the player: nothing more. Refused by the browser: download instead.
        if (error && error.name === 'AbortError') {
          Module['lastShare'] = 'cancelled';
          finish();
        } else {
          download();
        }
      });
    } else {
      setTimeout(download, 0);
    }
  },
});
