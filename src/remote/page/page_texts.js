  // SPDX-License-Identifier: MIT
  // The page's own words in the reader's language. The app fills PAGE_TEXTS (English
  // text -> translation, for the browser's Accept-Language; remote/page_language.h) as
  // it serves the page; a text without a translation stays English. Elements name their
  // words in data-t (their text), data-t-aria-label and data-t-placeholder; a "%1" in
  // one takes the element's data-t-arg.
  var PAGE_TEXTS = {};
  function T(text) {
    return Object.prototype.hasOwnProperty.call(PAGE_TEXTS, text) ? PAGE_TEXTS[text] : text;
  }
  Array.prototype.forEach.call(
    document.querySelectorAll("[data-t], [data-t-aria-label], [data-t-placeholder]"),
    function (e) {
      var put = function (text) { return T(text).replace("%1", e.dataset.tArg || ""); };
      if (e.dataset.t) e.textContent = put(e.dataset.t);
      if (e.dataset.tAriaLabel) e.setAttribute("aria-label", put(e.dataset.tAriaLabel));
      if (e.dataset.tPlaceholder) e.setAttribute("placeholder", put(e.dataset.tPlaceholder));
    });
