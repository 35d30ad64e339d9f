// SPDX-License-Identifier: MIT
  // Follows the app's state over a WebSocket on this page's own link, and opens it again
  // whenever it closes: after RETRY_FIRST milliseconds at first, then twice as long each
  // time up to RETRY_MOST, and at once back to RETRY_FIRST when a socket opens. `on.news()`
  // hears of every message, `on.state(state)` gets each state message (as readState
  // names its fields), `on.refused(answer)` each refused command's answer, `on.socket(socket)`
  // the open socket or null once it has closed (each is optional). `on.path` is the link's
  // path where the page took it out of the address bar; else the page's own path.
  function followState(on) {
    // The room's state document (the fleet's too; docs/fleet.md lists its short keys) in
    // the names the pages use. A field the app left out holds its default.
    function readState(doc) {
      var talk = doc.talk || {};
      return {
        seq: doc.seq, ready: doc.ready !== false, mode: doc.ph || "", color: doc.col || "#000000",
        primary: doc.pri || "", secondary: doc.sub || "", showSecondary: doc.showSub === true,
        remindMe: doc.bell !== false, overtimeFlash: doc.flash === true, running: doc.run === true,
        colorBlindSafe: doc.safe === true, cardStatus: doc.card || "none", card: doc.cardT || "",
        cardSeen: doc.seen || "", talk: talk.ti || "", nextTalk: doc.nextL || "",
        standing: doc.std || "", scheduleNotice: doc.notice || "", sign: doc.sign || null,
        board: doc.board || null
      };
    }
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
        if (state && state.type === "state" && on.state) on.state(readState(state));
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
