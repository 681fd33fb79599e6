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
const Runs = Number(process.env.STARTUP_RUNS || 7), Steps = Number(process.env.STEP_RUNS || 60);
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

        // A step with its repaint: the main thread's busy time from the key to the frame that shows the step.
        const page = await lib.open(browser, servers[0].url);
        const cdp = await page.createCDPSession();
        await cdp.send('Performance.enable');
        const busy = async () => (await cdp.send('Performance.getMetrics')).metrics
            .find((m) => m.name === 'TaskDuration').value * 1000;
        const steps = [];
        for (let run = 0; steps.length < Steps; ++run)
            for (let n = 1; n <= 92 && steps.length < Steps; ++n) {
                const before = await busy();
                await lib.press(page, n === 1 ? 'F5' : 'PageDown');
                await lib.waitForStep(page, n);
                await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
                steps.push(await busy() - before);
            }
        result('web_step_busy_median_ms', median(steps), 4, 'ms');
        result('web_step_busy_max_ms', Math.max(...steps));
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
