// SPDX-License-Identifier: MIT
// The page's measures (scripts/web --bench): what a browser transfers, the first frame in headless Chromium
// against a minimal Qt window built and served alike, also on a CPU throttled four times as a weak PC, and the
// time of a step with its repaint (see stepOnce).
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

// The first frame of each of Runs fresh loads; with `throttle`, on a CPU slowed that many times, as a weak PC.
async function firstFrames(browser, url, throttle = 1) {
    const times = [];
    for (let i = 0; i < Runs; ++i) {
        const context = await browser.createBrowserContext();
        const page = await context.newPage();
        if (throttle > 1) {
            const cdp = await page.createCDPSession();
            await cdp.send('Emulation.setCPUThrottlingRate', { rate: throttle });
        }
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

// Inside the page: one step by PageDown (F5 first, and again after the last step), dispatched as the browser
// dispatches a key to the window's canvas; with `idle`, no key, only the wait for the next frame. It returns
//   latency: from the dispatch to the end of the frame that shows the step, after the browser's rendering of it
//     (a message posted from an animation frame callback runs only then); it includes the wait for the
//     display's next frame, which nobody spends;
//   program: the key's handling (the step, its description, the update it asks for) and Qt's paint in the
//     animation frame, each timed round itself: the program's own share of the main thread.
async function stepOnce(idle) {
    const canvas = window.polyobmenScreenRoot().querySelector('canvas');
    const live = document.getElementById('live');
    const frame = () => new Promise((resolve) => window.untimedAnimationFrame(() => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => resolve(performance.now());
        channel.port2.postMessage(0);
    }));
    const before = live.textContent;
    const said = /^Шаг (\d+) из (\d+)/.exec(before);
    const key = !said || said[1] === said[2] ? 'F5' : 'PageDown', code = key === 'F5' ? 116 : 34;
    window.frameCallbacks = [];
    const t0 = performance.now();
    if (!idle)
        for (const type of ['keydown', 'keyup'])
            canvas.dispatchEvent(new KeyboardEvent(type, { key, code: key, keyCode: code, which: code, bubbles: true,
                cancelable: true }));
    const handled = performance.now();
    let end = await frame();
    // Qt asks for its frame after the key's own task: the frame that paints may be the one after.
    for (let n = 0; !idle && !window.frameCallbacks.some((c) => c.start >= handled) && n < 10; ++n)
        end = await frame();
    const painted = window.frameCallbacks.filter((c) => c.start >= handled);
    if (!idle && (live.textContent === before || !painted.length))
        throw new Error(`${key} brought no step and paint: "${live.textContent}"`);
    return { latency: end - t0,
        program: handled - t0 + painted.reduce((sum, c) => sum + c.end - c.start, 0) };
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
        // A weak PC: the CPU four times slower, both alike, alternating again.
        const slowProgram = [], slowMinimal = [];
        for (let i = 0; i < 2; ++i) {
            slowProgram.push(...await firstFrames(browser, servers[0].url, 4));
            slowMinimal.push(...await firstFrames(browser, servers[1].url, 4));
        }
        result('web_first_frame_throttled4_program_ms', median(slowProgram));
        result('web_first_frame_throttled4_minimal_ms', median(slowMinimal));
        result('web_first_frame_throttled4_ratio', median(slowProgram) / median(slowMinimal), 1.3, '');

        // A step with its repaint. The main thread's busy time (Chromium's TaskDuration, the time its tasks ran)
        // round one step run inside the page, less the median of the same round an idle frame, which the
        // protocol's own calls and the waiting for the frame cost too; nothing polls the page meanwhile.
        const page = await browser.newPage();
        await page.evaluateOnNewDocument(timeFrames);
        await page.goto(servers[0].url);
        await page.waitForFunction(() => document.documentElement.dataset.started === 'yes',
            { timeout: 60000, polling: 50 });
        const cdp = await page.createCDPSession();
        await cdp.send('Performance.enable');
        const busy = async () => (await cdp.send('Performance.getMetrics')).metrics
            .find((m) => m.name === 'TaskDuration').value * 1000;
        const measure = async (idle) => {
            const before = await busy();
            const times = await page.evaluate(stepOnce, idle);
            return { ...times, busy: await busy() - before };
        };
        const idle = [], steps = [];
        for (let i = 0; i < Steps; ++i) {
            idle.push((await measure(true)).busy);
            steps.push(await measure(false));
        }
        // The limit holds the program's own share; the main thread's whole busy time adds the browser's work for
        // the frame, which without a graphics card is SwiftShader's, and the latency adds the wait for the frame.
        const baseline = median(idle);
        const own = steps.map((s) => s.program);
        result('web_step_program_median_ms', median(own), 4, 'ms');
        result('web_step_program_p90_ms', own.sort((a, b) => a - b)[Math.floor(own.length * 0.9)]);
        result('web_step_main_thread_median_ms', median(steps.map((s) => s.busy - baseline)));
        result('web_step_idle_frame_main_thread_median_ms', baseline);
        result('web_step_latency_median_ms', median(steps.map((s) => s.latency)));
        result('web_steps_timed', steps.length);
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
