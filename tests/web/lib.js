// SPDX-License-Identifier: MIT
// What the page's tests and benchmarks share: the page folder served on 127.0.0.1, Debian's Chromium driven over
// its DevTools protocol, screenshots of the window read as the desktop tests read them (tests/XSession.cpp),
// and the program's run as the tests expect it (tests/TestEndToEnd.cpp).
'use strict';
const { spawn, execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const readline = require('readline');
const puppeteer = require('puppeteer-core');
const { PNG } = require('pngjs');

// The designed places of the controls, from tests/Designed.h, compiled once per build folder.
function designed(buildDir, top) {
    const tool = path.join(buildDir, 'designed');
    const source = path.join(top, 'tests/web/designed.cpp');
    if (!fs.existsSync(tool) || fs.statSync(tool).mtimeMs < fs.statSync(path.join(top, 'tests/Designed.h')).mtimeMs ||
        fs.statSync(tool).mtimeMs < fs.statSync(source).mtimeMs)
        execFileSync('g++', ['-std=c++20', '-fPIC', '-I/usr/include/x86_64-linux-gnu/qt6',
            '-I/usr/include/x86_64-linux-gnu/qt6/QtCore', source, '-o', tool, '-lQt6Core']);
    return JSON.parse(execFileSync(tool, { encoding: 'utf8' }));
}

// Each variant's listing and count of steps, from the engine's Variant (tests/web/variants.cpp), compiled once
// per build folder and again when the variants change.
function variants(buildDir, top) {
    const tool = path.join(buildDir, 'variants');
    // A variant's count of steps is the engine's, which takes them: the tool is built with the whole engine.
    const engine = fs.readdirSync(path.join(top, 'src/engine')).map((f) => path.join(top, 'src/engine', f));
    const sources = [path.join(top, 'tests/web/variants.cpp'), ...engine];
    if (!fs.existsSync(tool) || sources.some((f) => fs.statSync(tool).mtimeMs < fs.statSync(f).mtimeMs))
        execFileSync('g++', ['-std=c++20', '-fPIC', '-I/usr/include/x86_64-linux-gnu/qt6',
            '-I/usr/include/x86_64-linux-gnu/qt6/QtCore', '-I' + path.join(top, 'src'),
            ...sources.filter((f) => f.endsWith('.cpp')), '-o', tool, '-lQt6Core']);
    return JSON.parse(execFileSync(tool, { encoding: 'utf8' }));
}

// Serves a folder with web/serve.py; resolves to its address and a way to stop it.
function serve(folder, top) {
    return new Promise((resolve, reject) => {
        const server = spawn('python3', [path.join(top, 'web/serve.py'), folder, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
        readline.createInterface({ input: server.stdout }).once('line', (url) => resolve({ url, stop: () => server.kill() }));
        server.once('exit', (code) => reject(new Error('serve.py ended with ' + code)));
    });
}

// A Russian school's browser: the page follows the browser's language.
const ChromiumFlags = ['--lang=ru', '--accept-lang=ru', '--no-sandbox', '--disable-gpu', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
    '--disable-default-apps', '--disable-extensions', '--hide-scrollbars', '--font-render-hinting=none'];

// Without a graphics card: no WebGL at all, as on a thin client or where the browser blocks the GPU.
const NoGpuFlags = ['--disable-webgl', '--disable-3d-apis'];

async function chromium(viewport = { width: 1280, height: 800 }, extraFlags = []) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'polyobmen-chromium-'));
    const browser = await puppeteer.launch({
        executablePath: '/usr/bin/chromium', headless: true, userDataDir: profile, args: [...ChromiumFlags, ...extraFlags],
        defaultViewport: { ...viewport, deviceScaleFactor: 1 },
    });
    const close = browser.close.bind(browser);
    browser.close = async () => {
        await close();
        fs.rmSync(profile, { recursive: true, force: true });
    };
    return browser;
}

// A page in a browser context of its own, so that no lesson one test leaves in the page's storage comes back in
// the next; the context goes with the page. The page's console and its faults are kept on page.log.
async function newPage(browser) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    const close = page.close.bind(page);
    page.close = async () => {
        await close();
        await context.close();
    };
    page.log = [];
    page.on('console', (m) => page.log.push(m.type() + ': ' + m.text()));
    page.on('pageerror', (e) => page.log.push('pageerror: ' + e.message));
    return page;
}

// Opens the address in a page of its own (newPage) and waits for the program's first frame; every breach of its
// content security policy is kept on window.violations.
async function open(browser, url, { timeout = 60000, viewport = null, languages = null } = {}) {
    const page = await newPage(browser);
    if (viewport)
        await page.setViewport(viewport);
    // The browser's languages, as a pupil's browser set to another language gives them to the page.
    if (languages)
        await page.evaluateOnNewDocument((languages) => {
            Object.defineProperty(navigator, 'languages', { get: () => languages });
            Object.defineProperty(navigator, 'language', { get: () => languages[0] });
        }, languages);
    await page.evaluateOnNewDocument(() => {
        window.violations = [];
        document.addEventListener('securitypolicyviolation',
            (e) => window.violations.push(e.violatedDirective + ' ' + e.blockedURI));
    });
    const t0 = Date.now();
    await page.goto(url);
    await page.waitForFunction(() => document.documentElement.dataset.started === 'yes' ||
        !document.getElementById('fault').hidden, { timeout, polling: 50 });
    page.startedAfter = Date.now() - t0;
    return page;
}

async function fault(page) {
    return page.evaluate(() => document.getElementById('fault').hidden ? '' : document.getElementById('fault').innerText);
}

async function live(page) {
    return page.evaluate(() => document.getElementById('live').textContent);
}

// Waits for the live region to say step n ("Шаг n из 92. …"), or any text when n is 0; returns the text.
async function waitForStep(page, n, timeout = 10000) {
    await page.waitForFunction((n) => {
        const text = document.getElementById('live').textContent;
        return n === 0 ? text !== '' : text.startsWith('Шаг ' + n + ' из ');
    }, { timeout, polling: 10 }, n);
    return live(page);
}

// A picture of the page as {width, height, data (RGBA)}, after the browser has drawn what the program drew.
async function screenshot(page) {
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    return PNG.sync.read(await page.screenshot({ type: 'png' }));
}

function readPng(file) {
    return PNG.sync.read(fs.readFileSync(file));
}

function writePng(file, image) {
    const png = new PNG({ width: image.width, height: image.height });
    image.data.copy(png.data);
    fs.writeFileSync(file, PNG.sync.write(png));
}

function crop(image, x, y, width, height) {
    const data = Buffer.alloc(width * height * 4);
    for (let row = 0; row < height; ++row)
        image.data.copy(data, row * width * 4, ((y + row) * image.width + x) * 4, ((y + row) * image.width + x + width) * 4);
    return { width, height, data };
}

// The window's place in the page: centred in the page's screen at 100 %.
function formIn(image, d) {
    return crop(image, Math.floor((image.width - d.form[0]) / 2), Math.floor((image.height - d.form[1]) / 2),
        d.form[0], d.form[1]);
}

// How two pictures of the same size differ: the pixels that differ, and the largest difference of a channel;
// the pixels in `skip` ([x, y, width, height]) left out.
function difference(a, b, skip = [0, 0, 0, 0]) {
    let pixels = 0, largest = 0;
    for (let i = 0; i < a.data.length; i += 4) {
        const x = (i >> 2) % a.width, y = Math.floor((i >> 2) / a.width);
        if (x >= skip[0] && x < skip[0] + skip[2] && y >= skip[1] && y < skip[1] + skip[3])
            continue;
        let d = 0;
        for (let c = 0; c < 3; ++c)
            d = Math.max(d, Math.abs(a.data[i + c] - b.data[i + c]));
        if (d > 0)
            ++pixels;
        largest = Math.max(largest, d);
    }
    return { pixels, largest };
}

const rgb = (image, x, y) => {
    const i = (y * image.width + x) * 4;
    return (image.data[i] << 16) | (image.data[i + 1] << 8) | image.data[i + 2];
};
const Yellow = 0xffff00, ReadPaint = 0xffc280, IdlePaint = 0xffffdc;

// What the window shows, read from a picture of the form as tests/XSession.cpp reads it: the line with the
// yellow bar (0 for none, -1 for no single clear one), the blue lines, and each box as I(dle), W(ritten),
// R(ead) or ?.
function viewOf(form, d) {
    const code = d.places.CodePanel;
    const view = { line: 0, blue: [], boxes: '' };
    for (let n = 1; n <= 19; ++n) {
        const top = code[1] + d.codeRowHeight * (n - 1);
        let yellow = 0, blue = 0;
        for (let y = top; y < top + d.codeRowHeight; ++y)
            for (let x = code[0]; x < code[0] + code[2]; ++x) {
                const c = rgb(form, x, y);
                if (c === Yellow)
                    ++yellow;
                if ((c & 0xff) >= 220 && (c >> 16) <= 40 && ((c >> 8) & 0xff) <= 40)
                    ++blue;
            }
        if (yellow > code[2] * d.codeRowHeight * 2 / 5)
            view.line = view.line === 0 ? n : -1;
        else if (yellow > code[2] * 2)
            view.line = -1;
        if (blue >= 20)
            view.blue.push(n);
    }
    for (const name of ['za0', 'za1', 'za2', 'za3', 'za4', 'za5', 'za6', 'za7', 'za8', 'za9', 'za10', 'z_i', 'z_k']) {
        const [x, y] = d.places[name];
        const c = rgb(form, x + 6, y + 6);
        view.boxes += c === IdlePaint ? 'I' : c === Yellow ? 'W' : c === ReadPaint ? 'R' : '?';
    }
    return view;
}

// The demonstrated program's run, as an independent model: for each of the 92 steps the line it runs, what it
// writes (name and value), and what it prints (a value, or "\n").
function runModel() {
    const A = [], steps = [];
    const step = (line, writes = {}, printed = undefined) => steps.push({ line, writes, printed });
    for (let i = 0; i <= 10; ++i) {
        step(6, { i });
        A[i] = i;
        step(7, { ['A[' + i + ']']: i });
    }
    step(6);
    for (let i = 0; i <= 10; ++i) {
        step(8, { i });
        step(9, {}, A[i]);
    }
    step(8);
    step(10, {}, '\n');
    step(11, { i: 0 });
    for (let i = 0; i <= 4; ++i) {
        const k = A[i];
        step(13, { k });
        A[i] = A[i + 5];
        step(14, { ['A[' + i + ']']: A[i] });
        A[i + 5] = k;
        step(15, { ['A[' + (i + 5) + ']']: k });
        step(11, i < 4 ? { i: i + 1 } : {});
    }
    for (let i = 0; i <= 10; ++i) {
        step(17, { i });
        step(18, {}, A[i]);
    }
    step(17);
    step(0);
    return { steps, final: A };
}

// The window's element in the page, inside the closed shadow root that Qt's web platform makes (the page keeps
// a handle on it), as a box of the page.
async function windowRect(page) {
    return page.evaluate(() => {
        const r = window.polyobmenScreenRoot()?.querySelector('.qt-window')?.getBoundingClientRect();
        return r ? { x: r.x, y: r.y, width: r.width, height: r.height } : null;
    });
}

// Keys to the page's focused window, one by one as the program takes them.
async function press(page, key, times = 1, modifiers = []) {
    for (let i = 0; i < times; ++i) {
        for (const m of modifiers)
            await page.keyboard.down(m);
        await page.keyboard.press(key);
        for (const m of modifiers.slice().reverse())
            await page.keyboard.up(m);
    }
}

// A point of the form, in the page.
function pagePoint(image, d, x, y) {
    return [Math.floor((image.width - d.form[0]) / 2) + x, Math.floor((image.height - d.form[1]) / 2) + y];
}

// The checks of one test run: a failed one is printed at once and kept, named by the test that made it
// (`current`), for the summary at the end.
function checks() {
    const run = { failures: [], current: '' };
    run.check = (ok, what) => {
        if (!ok) {
            run.failures.push(run.current + ': ' + what);
            console.log('  FAIL ' + what);
        }
        return ok;
    };
    // The tests POLYOBMEN_WEB_TESTS names (a comma-separated list), or every test where it names none.
    const only = process.env.POLYOBMEN_WEB_TESTS ? process.env.POLYOBMEN_WEB_TESTS.split(',') : null;
    run.selected = (name) => !only || only.includes(name);
    // One test, timed, its failures named `name`: one that throws fails; PASS or FAIL is said with `label`.
    run.test = async (name, test, label = name) => {
        run.current = name;
        const t0 = Date.now();
        const before = run.failures.length;
        try {
            await test();
        } catch (e) {
            run.check(false, 'threw ' + (e.stack || e));
        }
        console.log(`${run.failures.length === before ? 'PASS' : 'FAIL'} ${label} (${Date.now() - t0} ms)`);
    };
    // Each of `tests` (name: function) that is selected, one after another, each called by `call`.
    run.each = async (tests, call) => {
        for (const [name, test] of Object.entries(tests))
            if (run.selected(name))
                await run.test(name, () => call(test));
    };
    // The end of the run: every failure again and exit status 1, or `passed` said.
    run.report = (passed) => {
        if (run.failures.length) {
            console.log(`${run.failures.length} failure(s):\n` + run.failures.join('\n'));
            process.exit(1);
        }
        if (passed)
            console.log(passed);
    };
    return run;
}

module.exports = { checks, designed, variants, serve, chromium, NoGpuFlags, windowRect, newPage, open, fault, live, waitForStep, screenshot, readPng, writePng, crop,
    formIn, difference, viewOf, runModel, press, pagePoint, rgb, Yellow };
