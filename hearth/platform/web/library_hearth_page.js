// The browser half of the page's services: the back button watched through the history, the
// settings text in local storage, property lists read with the browser's XML parser, and
// links opened in a new tab.

mergeInto(LibraryManager.library, {
  $hearthPage: {
    guard: { hearthGuard: true },
    pageBefore: false,
    leaving: false,
    onPopState: null,
    // A string into the wasm heap (freed by the caller with free()).
    heapString: function (text) {
      var size = lengthBytesUTF8(text) + 1;
      var ptr = _malloc(size);
      stringToUTF8(text, ptr, size);
      return ptr;
    },
  },

  // The game's page sits on an entry of its own in the history, so that the browser's back
  // button or gesture comes to the game as its back key instead of leaving the page.
  hearth_page_watch_history__deps: ['$hearthPage'],
  hearth_page_watch_history: function (input) {
    var p = hearthPage;
    var reloaded = !!(history.state && history.state.hearthGuard);
    p.pageBefore = (reloaded ? history.length - 1 : history.length) > 1;
    if (!reloaded) history.pushState(p.guard, '');
    p.onPopState = function () {
      if (p.leaving) return;
      history.pushState(p.guard, '');
      _hearth_web_history_back(input);
    };
    window.addEventListener('popstate', p.onPopState);
    Module['leavePage'] = function () {
      if (!p.pageBefore) return false;
      p.leaving = true;
      history.go(-2);
      return true;
    };
  },

  hearth_page_unwatch_history__deps: ['$hearthPage'],
  hearth_page_unwatch_history: function () {
    if (hearthPage.onPopState) window.removeEventListener('popstate', hearthPage.onPopState);
    hearthPage.onPopState = null;
  },

  // status: 0 nothing stored, 1 read, 2 storage refused (privacy settings, a broken profile)
  hearth_storage_get__deps: ['$hearthPage', 'malloc'],
  hearth_storage_get: function (keyPtr, statusPtr) {
    var text;
    try {
      text = window.localStorage.getItem(UTF8ToString(keyPtr));
    } catch (e) {
      HEAP32[statusPtr >> 2] = 2;
      return 0;
    }
    HEAP32[statusPtr >> 2] = text === null ? 0 : 1;
    return text === null ? 0 : hearthPage.heapString(text);
  },

  hearth_storage_set: function (keyPtr, textPtr) {
    try {
      window.localStorage.setItem(UTF8ToString(keyPtr), UTF8ToString(textPtr));
      return 1;
    } catch (e) {
      return 0;
    }
  },

  hearth_storage_remove: function (keyPtr) {
    try {
      window.localStorage.removeItem(UTF8ToString(keyPtr));
      return 1;
    } catch (e) {
      return 0;
    }
  },

  // {"elements": [[name, text or null], ...]} or {"error": reason}, as JSON.
  hearth_xml_plist__deps: ['$hearthPage', 'malloc'],
  hearth_xml_plist: function (xmlPtr) {
    var result;
    var doc = new DOMParser().parseFromString(UTF8ToString(xmlPtr), 'application/xml');
    var broken = doc.getElementsByTagName('parsererror');
    var root = doc.documentElement;
    if (broken.length > 0 || !root) {
      var reason = broken.length > 0 ? broken[0].textContent : 'no root element';
      result = { error: 'XML error: ' + reason.replace(/\s+/g, ' ').trim() };
    } else {
      var dict = root.nodeName === 'plist' ? root.firstElementChild : root;
      if (!dict || dict.nodeName !== 'dict') {
        result = { error: 'no top-level <dict>' };
      } else {
        var elements = [];
        for (var e = dict.firstElementChild; e; e = e.nextElementSibling) {
          var first = e.firstChild;
          var isText = first && (first.nodeType === 3 || first.nodeType === 4);
          elements.push([e.nodeName, isText ? first.nodeValue : null]);
        }
        result = { elements: elements };
      }
    }
    return hearthPage.heapString(JSON.stringify(result));
  },

  hearth_page_open_url: function (urlPtr) {
    var w = window.open(UTF8ToString(urlPtr), '_blank');
    if (!w) return 0; // a popup blocker said no
    try { w.opener = null; } catch (e) {}
    return 1;
  },
});
