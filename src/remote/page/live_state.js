// SPDX-License-Identifier: MIT
  // Follows the app's state over a WebSocket on this page's own link, and opens it again
  // whenever it closes: after RETRY_FIRST milliseconds at first, then twice as long each
  // time up to RETRY_MOST, and at once back to RETRY_FIRST when a socket opens. `on.news()`
  // hears of every message, `on.state(state)` gets each state message, `on.refused(answer)`
  // each refused command's answer, `on.socket(socket)` the open socket or null once it has
  // closed (each is optional). `on.path` is the link's path where the page took it out of
  // the address bar; else the page's own path.
  function followState(on) {
    var RETRY_FIRST = 500, RETRY_MOST = 5000;
    var retry = RETRY_FIRST;
    var path = on.path || location.pathname;
    function connect() {
      var socket = new WebSocket((location.protocol === "https:" ? "wss://" : "ws://") +
                                 location.host + path);
      if (on.socket) on.socket(socket);
      socket.onopen = function () { retry = RETRY_FIRST; };
      socket.onmessage = function (event) {
        if (on.news) on.news();
        var state;
        try { state = JSON.parse(event.data); } catch (e) { return; }
        if (state && state.type === "state" && on.state) on.state(state);
        if (state && state.type === "refused" && on.refused) on.refused(state);
      };
      socket.onclose = function () {
        if (on.socket) on.socket(null);
        setTimeout(connect, retry);
        retry = Math.min(retry * 2, RETRY_MOST);
      };
    }
    connect();
  }
