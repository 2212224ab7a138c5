// tools/run.sh as a newcomer meets it on a machine without a display: the
// address it prints, with the run's password, opens the program's desktop in
// a real browser (Debian's Chromium through noVNC), where the first start's
// agreement is seen, while the same page without the password is refused;
// Ctrl+C then leaves nothing running. A busy port is refused with a clear
// message.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import net from 'node:net';
import path from 'node:path';
import { setTimeout as delay } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const scratch = path.join(root, 'build', 'run-view-test');
const pictures = path.join(root, 'build', 'screenshots');

const sleep = (ms) => delay(ms);
// A deadline that does not keep the test's process alive once it is met.
const deadline = (ms) => delay(ms, null, { ref: false });

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

function listening(port) {
  return new Promise((resolve) => {
    const socket = net.connect(port, '127.0.0.1');
    socket.once('connect', () => { socket.destroy(); resolve(true); });
    socket.once('error', () => resolve(false));
  });
}

// tools/run.sh with no display, a prefix of its own and the given port; its
// output is collected for the checks and for a failure's report.
function startRunScript(home, port) {
  const env = { ...process.env, VINTRA_RUN_HOME: home, VINTRA_VIEW_PORT: String(port) };
  delete env.DISPLAY;
  delete env.WINEPREFIX;
  const child = spawn(path.join(root, 'tools', 'run.sh'), [], { cwd: root, env, stdio: ['ignore', 'pipe', 'pipe'] });
  const run = { child, output: '', exit: null };
  child.stdout.on('data', (chunk) => { run.output += chunk; });
  child.stderr.on('data', (chunk) => { run.output += chunk; });
  run.exited = new Promise((resolve) => child.once('exit', (code, signal) => {
    run.exit = { code, signal };
    resolve(run.exit);
  }));
  return run;
}

async function waitFor(what, run, ms, probe) {
  const end = Date.now() + ms;
  for (;;) {
    const value = await probe();
    if (value) return value;
    if (run.exit) assert.fail(`tools/run.sh ended (${JSON.stringify(run.exit)}) before ${what}:\n${run.output}`);
    if (Date.now() > end) assert.fail(`no ${what} after ${ms / 1000} s; tools/run.sh said:\n${run.output}`);
    await sleep(250);
  }
}

// Every process that run.sh started carries its VINTRA_RUN_HOME: the script
// itself, the desktop, the VNC server, noVNC, Wine and the program.
function processesOf(home) {
  const marker = `VINTRA_RUN_HOME=${home}\0`;
  const found = [];
  for (const pid of readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    try {
      if (!readFileSync(`/proc/${pid}/environ`, 'latin1').includes(marker)) continue;
      found.push(`${pid} ${readFileSync(`/proc/${pid}/cmdline`, 'utf8').replaceAll('\0', ' ').trim()}`);
    } catch {
      // gone meanwhile, or not ours to read
    }
  }
  return found;
}

// The display takes only clients with its cookie, which run.sh keeps here.
function displayEnvironment(home) {
  return { ...process.env, XAUTHORITY: path.join(home, 'desktop', 'Xauthority') };
}

// The agreement's place on the display, from the X server's side.
function agreementRectangle(display, home) {
  try {
    // Until the window is there xwininfo says so on its error output.
    const info = execFileSync('xwininfo', ['-display', display, '-name', 'Dialog'],
      { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'], env: displayEnvironment(home) });
    const number = (label) => Number(info.match(new RegExp(`${label}:\\s+(-?\\d+)`))[1]);
    const rect = { x: number('Absolute upper-left X'), y: number('Absolute upper-left Y'),
                   width: number('Width'), height: number('Height') };
    return rect.width > 100 && rect.height > 100 ? rect : null;
  } catch {
    return null;
  }
}

// The display's own pixels of a rectangle, as RGB bytes.
function screenPixels(display, home, rect) {
  return execFileSync('import', ['-display', display, '-window', 'root', '-crop',
    `${rect.width}x${rect.height}+${rect.x}+${rect.y}`, '-depth', '8', 'rgb:-'],
    { maxBuffer: 64 << 20, env: displayEnvironment(home) });
}

// The same rectangle as noVNC drew it into its canvas in the page, RGBA.
async function pagePixels(page, rect) {
  return page.evaluate(({ x, y, width, height }) => {
    const canvas = document.querySelector('canvas');
    if (!canvas || canvas.width < x + width || canvas.height < y + height) return null;
    return Array.from(canvas.getContext('2d').getImageData(x, y, width, height).data);
  }, rect);
}

// The share of pixels whose colour differs by more than a little, and the
// share that is the desktop's plain background.
function compare(rgb, rgba) {
  let differing = 0;
  let background = 0;
  const count = rgb.length / 3;
  for (let i = 0; i < count; i++) {
    const [r, g, b] = [rgba[i * 4], rgba[i * 4 + 1], rgba[i * 4 + 2]];
    if (Math.abs(r - rgb[i * 3]) > 24 || Math.abs(g - rgb[i * 3 + 1]) > 24 || Math.abs(b - rgb[i * 3 + 2]) > 24) differing++;
    if (r === 0x3a && g === 0x6e && b === 0xa5) background++;
  }
  return { differing: differing / count, background: background / count };
}

// A run.sh left running by a failed check: SIGTERM lets its clean-up end the
// desktop, VNC and web servers it started; SIGKILL only if it does not end.
async function stopLeftRun(run) {
  if (run.exit) return;
  run.child.kill('SIGTERM');
  const ended = await Promise.race([run.exited, deadline(20000)]);
  if (!ended) run.child.kill('SIGKILL');
}

async function stopWithCtrlC(run) {
  run.child.kill('SIGINT');
  const ended = await Promise.race([run.exited, deadline(20000)]);
  assert.ok(ended, `tools/run.sh still runs 20 s after Ctrl+C:\n${run.output}`);
}

test('run.sh without a display shows the program in a browser and Ctrl+C leaves nothing', { timeout: 600000 }, async () => {
  mkdirSync(scratch, { recursive: true });
  mkdirSync(pictures, { recursive: true });
  const home = mkdtempSync(path.join(scratch, 'home-'));
  const port = await freePort();
  const run = startRunScript(home, port);
  let browser = null;
  try {
    const address = await waitFor('address to open', run, 480000, () => {
      const match = run.output.match(
        /^\s*(http:\/\/localhost:(\d+)\/vnc\.html\?autoconnect=1)&password=([A-Za-z0-9]{8})\s*$/m);
      return match && Number(match[2]) === port ? { withPassword: `${match[1]}&password=${match[3]}`, without: match[1] } : null;
    });
    const display = run.output.match(/The virtual desktop is the display (:\d+)/)?.[1];
    assert.ok(display, `run.sh names its display:\n${run.output}`);
    const rect = await waitFor('agreement on the display', run, 120000, () => agreementRectangle(display, home));

    browser = await chromium.launch({
      executablePath: '/usr/bin/chromium',
      args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
             '--disable-component-update', '--disable-sync'],
    });
    // Without the password the server asks for one and never connects.
    const stranger = await browser.newPage({ viewport: { width: 1280, height: 1024 } });
    await stranger.goto(address.without);
    await waitFor('noVNC asking for the password', run, 30000, () => stranger.evaluate(
      () => document.querySelector('#noVNC_credentials_dlg')?.classList.contains('noVNC_open') ?? false));
    assert.equal(await stranger.evaluate(
      () => /Connected/.test(document.querySelector('#noVNC_status')?.textContent ?? '')), false,
      'the page without the password is not connected');
    await stranger.close();

    const page = await browser.newPage({ viewport: { width: 1280, height: 1024 } });
    await page.goto(address.withPassword);
    await waitFor('"Connected" from noVNC', run, 30000,
      () => page.evaluate(() => /Connected/.test(document.querySelector('#noVNC_status')?.textContent ?? '')));

    // The page shows the agreement when its pixels there are the display's
    // and not the bare desktop.
    let last = null;
    await waitFor('agreement in the page', run, 30000, async () => {
      const seen = await pagePixels(page, rect);
      if (!seen) return false;
      last = compare(screenPixels(display, home, rect), seen);
      return last.differing < 0.02 && last.background < 0.05;
    }).catch((error) => {
      throw new Error(`${error.message}\nlast comparison: ${JSON.stringify(last)}`);
    });
    await page.screenshot({ path: path.join(pictures, 'run-in-browser.png') });
    await browser.close();
    browser = null;

    await stopWithCtrlC(run);
    let left = [];
    for (let i = 0; i < 20; i++) {
      left = processesOf(home);
      if (left.length === 0) break;
      await sleep(250);
    }
    assert.deepEqual(left, [], 'nothing that run.sh started is left running');
    assert.equal(await listening(port), false, 'the browser port is closed');
    assert.equal(existsSync(`/tmp/.X11-unix/X${display.slice(1)}`), false, 'the virtual display is gone');
  } finally {
    if (browser) await browser.close();
    await stopLeftRun(run);
    rmSync(home, { recursive: true, force: true });
  }
});

test('run.sh refuses a busy port with a clear message', { timeout: 600000 }, async () => {
  mkdirSync(scratch, { recursive: true });
  const home = mkdtempSync(path.join(scratch, 'home-'));
  const blocker = net.createServer();
  await new Promise((resolve) => blocker.listen(0, '127.0.0.1', resolve));
  const port = blocker.address().port;
  const run = startRunScript(home, port);
  try {
    const ended = await Promise.race([run.exited, deadline(480000)]);
    assert.ok(ended, `tools/run.sh waits on a busy port:\n${run.output}`);
    assert.notEqual(ended.code, 0);
    assert.match(run.output, new RegExp(`port ${port} is already in use; set VINTRA_VIEW_PORT`));
    assert.deepEqual(processesOf(home), []);
  } finally {
    blocker.close();
    await stopLeftRun(run);
    rmSync(home, { recursive: true, force: true });
  }
});
