// For a page's start (evaluateOnNewDocument): counts each callback of the
// page's own timers as it runs, in window.orbenTimerFires. The tests and
// bench/web_first_frame.js count the page's wake-ups with it.
'use strict';

function countTimers() {
  window.orbenTimerFires = 0;
  for (const name of ['setTimeout', 'setInterval', 'requestAnimationFrame']) {
    const original = window[name];
    window[name] = function (callback, ...rest) {
      const counted = typeof callback === 'function'
        ? function () { ++window.orbenTimerFires; return callback.apply(this, arguments); } : callback;
      return original.call(this, counted, ...rest);
    };
  }
}

module.exports = { countTimers };
