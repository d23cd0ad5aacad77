// The browser build's figures: time from page load to the first frame in
// headless chromium (median of fresh loads, each in its own profile
// context), and the bytes the page fetches (wasm, js, html). Prints a
// Markdown section for docs/performance.md.
//   node bench/web_first_frame.js URL SITE_DIR CHROMIUM [LOADS]
'use strict';

const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require(path.join(__dirname, '..', 'web', 'test', 'node_modules', 'puppeteer-core'));

const [url, site, chromium, loadsText] = process.argv.slice(2);
const loads = Number(loadsText ?? 15);

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

(async () => {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'orben-bench-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: chromium, headless: true, args, userDataDir: profile });
  const times = [];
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
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  const size = name => fs.statSync(path.join(site, name)).size;
  const code = size('orben.wasm') + size('orben.js') + size('orben-page.js');
  const verdict = ok => (ok ? 'met' : 'MISSED');
  const version = execFileSync(chromium, ['--version'], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] }).trim();
  const frame = median(times);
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
  ].join('\n'));
})().catch(error => {
  console.error(error);
  process.exit(1);
});
