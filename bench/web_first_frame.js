// The browser build's figures: time from page load to the first frame in
// headless chromium (median of fresh loads, each in its own profile
// context), the page's wake-ups (its own timers' callbacks) during the
// title and idle at the menu beside the terminal's, and the bytes the page
// fetches (wasm, js, html). Prints a Markdown section for docs/performance.md.
//   node bench/web_first_frame.js URL SITE_DIR CHROMIUM [LOADS [TERMINAL_TITLE TERMINAL_IDLE]]
'use strict';

const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require(path.join(__dirname, '..', 'web', 'test', 'node_modules', 'puppeteer-core'));
const { countTimers } = require(path.join(__dirname, '..', 'web', 'test', 'timer_count.js'));

const [url, site, chromium, loadsText, terminalTitle = '?', terminalIdle = '?'] = process.argv.slice(2);
const loads = Number(loadsText ?? 15);
// Each idle measurement takes its 10 s.
const IDLE_SECONDS = 10;
const WAKE_LOADS = 3;

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// Wake-ups from the first frame to the menu's first wait (the title), then
// over the idle seconds at the menu, and the main thread's busy time then.
async function wakeUps(browser) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.setViewport({ width: 1280, height: 800 });
    await page.evaluateOnNewDocument(countTimers);
    await page.goto(url, { waitUntil: 'load' });
    // Waits that watch the page's DOM: polling on animation frames would count.
    await page.waitForFunction(() => window.orbenFirstFrame, { timeout: 20000, polling: 'mutation' });
    const atFirstFrame = await page.evaluate(() => window.orbenTimerFires);
    await page.waitForFunction(() => /Torvalin ORBEN/.test(document.getElementById('screen').textContent) &&
                                     document.getElementById('screen').dataset.idle === '1',
                            { timeout: 20000, polling: 'mutation' });
    const atMenu = await page.evaluate(() => window.orbenTimerFires);
    const session = await page.createCDPSession();
    await session.send('Performance.enable');
    const busy = async () => (await session.send('Performance.getMetrics')).metrics
      .find(metric => metric.name === 'TaskDuration').value;
    const busyBefore = await busy();
    await new Promise(resolve => setTimeout(resolve, IDLE_SECONDS * 1000));
    const idle = (await page.evaluate(() => window.orbenTimerFires)) - atMenu;
    return { title: atMenu - atFirstFrame, idle, busyMilliseconds: (await busy() - busyBefore) * 1000 };
  } finally {
    await context.close();
  }
}

(async () => {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'orben-bench-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: chromium, headless: true, args, userDataDir: profile });
  const times = [];
  const wakes = [];
  try {
    // One warm-up load: the first start of the browser's own machinery.
    for (let i = 0; i <= loads; ++i) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.setViewport({ width: 1280, height: 800 });
      await page.goto(url, { waitUntil: 'load' });
      // From the start of navigation, as performance.now() counts.
      const firstFrame = await page.waitForFunction(() => window.orbenFirstFrame, { timeout: 20000 });
      if (i > 0) times.push(await firstFrame.jsonValue());
      await context.close();
    }
    for (let i = 0; i < WAKE_LOADS; ++i) wakes.push(await wakeUps(browser));
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  const size = name => fs.statSync(path.join(site, name)).size;
  const code = size('orben.wasm') + size('orben.js') + size('orben-page.js');
  const verdict = ok => (ok ? 'met' : 'MISSED');
  const version = execFileSync(chromium, ['--version'], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] }).trim();
  const frame = median(times);
  const range = values => {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[0] === sorted[sorted.length - 1] ? '' : ` (${sorted[0]}–${sorted[sorted.length - 1]})`;
  };
  const titleWakes = wakes.map(wake => wake.title);
  const idleWakes = wakes.map(wake => wake.idle);
  const busy = median(wakes.map(wake => wake.busyMilliseconds));
  console.log([
    `Browser: ${version}, headless, 1280 × 800; median of ${loads} loads, each in a fresh context`,
    'after one warm-up load; the site served from 127.0.0.1 by scripts/serve-web.',
    '',
    '| Figure | Value | Target |',
    '|---|---:|---|',
    `| time from the start of page load to the first frame | ${frame.toFixed(0)} ms | ≤ 500 ms: ${verdict(frame <= 500)} |`,
    `| orben.wasm | ${size('orben.wasm')} bytes | |`,
    `| orben.js (emscripten's loader) + orben-page.js | ${size('orben.js') + size('orben-page.js')} bytes | |`,
    `| wasm and js together | ${(code / 1024).toFixed(0)} KiB | ≤ 1 MB: ${verdict(code <= 1024 * 1024)} |`,
    `| index.html | ${size('index.html')} bytes | |`,
    `| wake-ups during the 2 s title (terminal: ${terminalTitle}) | ${median(titleWakes)}${range(titleWakes)} | ` +
      `≤ 10: ${verdict(median(titleWakes) <= 10)} |`,
    `| wake-ups in ${IDLE_SECONDS} s idle at the menu (terminal: ${terminalIdle}) | ${median(idleWakes)}` +
      `${range(idleWakes)} | ≤ 1: ${verdict(median(idleWakes) <= 1)} |`,
    `| main thread busy in ${IDLE_SECONDS} s idle at the menu | ${busy.toFixed(1)} ms | reported |`,
    '',
    `Wake-ups: the callbacks of the page's own timers (setTimeout, setInterval, requestAnimationFrame), ` +
      `median of ${WAKE_LOADS} loads; the terminal's figures are its context switches from the table above.`,
  ].join('\n'));
})().catch(error => {
  console.error(error);
  process.exit(1);
});
