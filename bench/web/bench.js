// SPDX-License-Identifier: MIT
// The page's measures (scripts/web --bench): what a browser transfers, the first frame in headless Chromium
// against a minimal Qt window built and served alike, and the main thread's time for a step with its repaint.
// Usage: node bench.js BUILD-WEB TOP
'use strict';
const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const lib = require('../../tests/web/lib');

const [buildDir, top] = process.argv.slice(2);
const Runs = Number(process.env.STARTUP_RUNS || 7), Steps = Number(process.env.STEP_RUNS || 300);
const median = (xs) => {
    const s = xs.slice().sort((a, b) => a - b);
    return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const size = (file) => fs.statSync(file).size;
let failed = false;
const result = (name, value, limit, unit) => {
    const ok = limit === undefined || value < limit;
    failed ||= !ok;
    console.log(`RESULT ${name}=${typeof value === 'number' ? +value.toFixed(3) : value}` +
        (limit === undefined ? '' : `  (limit < ${limit} ${unit}${ok ? '' : ', EXCEEDED'})`));
};

// The minimal window's page, made from its module the same way as the program's.
function minimalSite() {
    const from = path.join(buildDir, 'program/bench/web'), module = path.join(buildDir, 'minimal-module');
    const site = path.join(buildDir, 'minimal-site');
    fs.rmSync(module, { recursive: true, force: true });
    fs.rmSync(site, { recursive: true, force: true });
    fs.mkdirSync(module, { recursive: true });
    fs.copyFileSync(path.join(from, 'MinimalWindow.js'), path.join(module, 'polyobmen.js'));
    fs.copyFileSync(path.join(from, 'MinimalWindow.wasm'), path.join(module, 'polyobmen.wasm'));
    execFileSync('python3', [path.join(top, 'web/assemble.py'), module, site, path.join(module, 'single.html')]);
    for (const f of fs.readdirSync(site))
        if (/\.(html|js|css|wasm)$/.test(f)) {
            execFileSync('brotli', ['-f', '-q', '11', path.join(site, f)]);
            execFileSync('gzip', ['-9', '-n', '-k', '-f', path.join(site, f)]);
        }
    return site;
}

async function firstFrames(browser, url) {
    const times = [];
    for (let i = 0; i < Runs; ++i) {
        const context = await browser.createBrowserContext();
        const page = await context.newPage();
        await page.goto(url);
        await page.waitForFunction(() => performance.getEntriesByName('polyobmen-first-frame').length > 0,
            { timeout: 60000, polling: 20 });
        times.push(await page.evaluate(() => performance.getEntriesByName('polyobmen-first-frame')[0].startTime));
        await context.close();
    }
    return times;
}

// Before the page's own scripts: every animation frame callback the page asks for is timed, its start and its
// end kept on window.frameCallbacks; Qt's web platform paints the window in one.
function timeFrames() {
    const request = window.requestAnimationFrame.bind(window);
    window.untimedAnimationFrame = request;
    window.frameCallbacks = [];
    window.requestAnimationFrame = (callback) => request((time) => {
        const start = performance.now();
        try {
            callback(time);
        } finally {
            window.frameCallbacks.push({ start, end: performance.now() });
        }
    });
}

// Inside the page: `count` steps by PageDown (F5 first, again after the last step), each dispatched as the
// browser dispatches a key to the window's canvas, and for each
//   latency: from the dispatch to the end of the frame that shows the step, after the browser's rendering of
//     it (a message posted from the last animation frame callback runs only then); it includes the wait for
//     the display's next frame, which the program does not spend;
//   work: the same less that wait: the key's handling (the step, the description, the update requested) plus
//     the frame from the start of Qt's paint to its end, which is the main thread's time for the step;
//   frames: how many animation frames it took until the live region and a paint both came.
async function stepTimes(count) {
    const canvas = document.querySelector('#screen canvas');
    const live = document.getElementById('live');
    const frame = () => new Promise((resolve) => window.untimedAnimationFrame(() => {
        const last = performance.now();
        const channel = new MessageChannel();
        channel.port1.onmessage = () => resolve({ last, end: performance.now() });
        channel.port2.postMessage(0);
    }));
    const keys = { F5: 116, PageDown: 34 };
    const press = (key) => {
        for (const type of ['keydown', 'keyup'])
            canvas.dispatchEvent(new KeyboardEvent(type, { key, code: key, keyCode: keys[key], which: keys[key],
                bubbles: true, cancelable: true }));
    };
    const work = [], latency = [], frames = [];
    await frame();
    for (let step = 0; work.length < count; ++step) {
        const before = live.textContent;
        const said = /^Шаг (\d+) из (\d+)/.exec(before);
        const key = !said || said[1] === said[2] ? 'F5' : 'PageDown';
        window.frameCallbacks = [];
        const t0 = performance.now();
        press(key);
        const handled = performance.now();
        let n = 0, end;
        do {
            ({ end } = await frame());
            ++n;
        } while ((live.textContent === before || !window.frameCallbacks.some((c) => c.start >= handled)) && n < 10);
        const painted = window.frameCallbacks.filter((c) => c.start >= handled);
        if (live.textContent === before || !painted.length)
            throw new Error(`${key} brought no step and paint: "${live.textContent}"`);
        latency.push(end - t0);
        work.push(handled - t0 + end - painted[0].start);
        frames.push(n);
    }
    return { work, latency, frames };
}

async function main() {
    const site = path.join(buildDir, 'site');
    const files = ['index.html', 'page.css', 'page.js', 'polyobmen.js', 'polyobmen.wasm'];
    const brotli = files.reduce((sum, f) => sum + size(path.join(site, f + '.br')), 0);
    const gzip = files.reduce((sum, f) => sum + size(path.join(site, f + '.gz')), 0);
    result('web_transfer_brotli_bytes', brotli, 3.5e6, 'bytes');
    result('web_transfer_gzip_bytes', gzip);
    result('web_wasm_bytes', size(path.join(site, 'polyobmen.wasm')));
    result('web_single_file_bytes', size(path.join(buildDir, 'polyobmen.html')), 20e6, 'bytes');

    const servers = [await lib.serve(site, top), await lib.serve(minimalSite(), top)];
    const browser = await lib.chromium();
    try {
        // Alternating, so that a busy machine weighs on both alike; the first of each warms the caches.
        await firstFrames(browser, servers[0].url);
        await firstFrames(browser, servers[1].url);
        const program = [], minimal = [];
        for (let i = 0; i < 2; ++i) {
            program.push(...await firstFrames(browser, servers[0].url));
            minimal.push(...await firstFrames(browser, servers[1].url));
        }
        result('web_first_frame_program_ms', median(program));
        result('web_first_frame_minimal_ms', median(minimal));
        result('web_first_frame_ratio', median(program) / median(minimal), 1.3, '');

        // A step with its repaint, timed inside the page (see stepTimes).
        const page = await browser.newPage();
        await page.evaluateOnNewDocument(timeFrames);
        await page.goto(servers[0].url);
        await page.waitForFunction(() => document.documentElement.dataset.started === 'yes', { timeout: 60000, polling: 50 });
        const { work, latency, frames } = await page.evaluate(stepTimes, Steps);
        result('web_step_work_median_ms', median(work), 4, 'ms');
        result('web_step_work_max_ms', Math.max(...work));
        result('web_step_latency_median_ms', median(latency));
        result('web_step_frames_max', Math.max(...frames));
        result('web_steps_timed', work.length);
    } finally {
        await browser.close();
        servers.forEach((s) => s.stop());
    }
    process.exit(failed ? 1 : 0);
}
main().catch((e) => {
    console.error(e);
    process.exit(1);
});
