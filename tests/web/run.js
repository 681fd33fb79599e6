// SPDX-License-Identifier: MIT
// The page's tests in headless Chromium over the DevTools protocol: the page is ours, a whole run by keys against
// the tests' model, Back, the trace tab by a click, the predictions judged, and the window at step 50 against the
// Linux build's picture. Usage: node run.js BUILD-WEB TOP
'use strict';
const path = require('path');
const lib = require('./lib');

const [buildDir, top] = process.argv.slice(2);
const d = lib.designed(buildDir, top);
const model = lib.runModel();
const failures = [];
let current = '';

function check(ok, what) {
    if (!ok) {
        failures.push(current + ': ' + what);
        console.log('  FAIL ' + what);
    }
    return ok;
}

// The Linux build's picture of step 50 (docs/screenshot.png, made by scripts/screenshot) and the most the page's
// may differ from it: text drawn by the same FreeType on both, composited by WebGL in the browser, may differ by a
// level here and there, and nothing more.
const Step50Tolerance = { pixels: 200, largest: 2 };

// The trace tab as tests/TestEndToEnd.cpp finds it: the listing's width, the table's header and rows beside it.
const TraceListingWidth = 274;

const tests = {
    // The page's own loading line, title and messages; no foreign logo, no eval, nothing blocked.
    async pageIsOursAndRunsUnderItsPolicy(browser, url) {
        const page = await lib.open(browser, url);
        check(await lib.fault(page) === '', 'the page shows a fault: ' + await lib.fault(page));
        check(await page.title() === 'Полуобмен — обработка массивов', 'title ' + await page.title());
        const html = await page.content();
        check(!/qtlogo|Qt for WebAssembly/i.test(html), "the page shows Qt's own loading page");
        check(/Content-Security-Policy/.test(html) && !/unsafe-eval'/.test(html.replace(/wasm-unsafe-eval/g, '')),
            'the policy is missing or allows eval');
        const violations = await page.evaluate(() => window.violations);
        check(violations.length === 0, 'the policy blocked: ' + violations.join('; '));
        const intro = await page.evaluate(() => document.getElementById('intro').textContent);
        check(/PageDown/.test(intro) && /F5/.test(intro) && /Windows/.test(intro), 'the intro names no keys: ' + intro);
        const live = await page.evaluate(() => {
            const l = document.getElementById('live');
            return l.getAttribute('aria-live') + ' ' + l.getAttribute('role');
        });
        check(live === 'polite status', 'the live region is ' + live);
        check(!page.log.some((l) => /^error|pageerror/.test(l)), 'errors on the console: ' + page.log.join(' | '));
        await page.close();
    },

    // Step 50 as the Linux build draws it; PageUp goes back to step 49 to the pixel; the trace tab follows the run
    // and a click on a row goes to that step.
    async step50BackAndTheTraceTab(browser, url) {
        const page = await lib.open(browser, url);
        await lib.press(page, 'PageDown', 49);
        await lib.waitForStep(page, 49);
        const at49 = lib.formIn(await lib.screenshot(page), d);
        const said49 = await lib.live(page);
        await lib.press(page, 'PageDown');
        await lib.waitForStep(page, 50);
        const shot = await lib.screenshot(page);
        const at50 = lib.formIn(shot, d);
        const linux = lib.readPng(path.join(top, 'docs/screenshot.png'));
        const diff = lib.difference(at50, linux);
        console.log(`  step 50 against docs/screenshot.png: ${diff.pixels} of ${linux.width * linux.height} pixels ` +
            `differ, by at most ${diff.largest} levels`);
        if (!check(diff.pixels <= Step50Tolerance.pixels && diff.largest <= Step50Tolerance.largest,
            `step 50 differs from the Linux picture beyond ${JSON.stringify(Step50Tolerance)}`))
            lib.writePng(path.join(buildDir, 'step50-page.png'), at50);
        const v = lib.viewOf(at50, d);
        check(v.line === 14 && v.boxes === 'WIIIIRIIIIIII', 'step 50 shows ' + JSON.stringify(v));

        await lib.press(page, 'PageUp');
        const said = await lib.waitForStep(page, 49);
        check(said === said49, `Back says "${said}", step 49 said "${said49}"`);
        const back = lib.formIn(await lib.screenshot(page), d);
        const backDiff = lib.difference(back, at49);
        check(backDiff.pixels === 0, `Back differs from step 49 in ${backDiff.pixels} pixels`);
        await lib.press(page, 'PageDown');
        await lib.waitForStep(page, 50);

        // The trace tab by a click on its tab: the listing's bar on line 14, and a click on the top row's step.
        const [tx, ty] = lib.pagePoint(shot, d, 322, 11);
        await page.mouse.click(tx, ty);
        const traceBar = async () => {
            const form = lib.formIn(await lib.screenshot(page), d);
            for (let n = 1; n <= 19; ++n)
                if (lib.rgb(form, d.pageOffset[0] + TraceListingWidth - 3, d.pageOffset[1] + (n - 1) * 30 + 3) === lib.Yellow)
                    return n;
            return 0;
        };
        let bar = 0;
        for (let i = 0; i < 50 && bar !== 14; ++i)
            bar = await traceBar();
        check(bar === 14, 'the trace tab shows its bar on line ' + bar);
        // The top row in view, in the step column.
        const [rx, ry] = lib.pagePoint(shot, d, d.pageOffset[0] + TraceListingWidth + 4 + 1 + 19, d.pageOffset[1] + 24 + 1 + 26 + 12);
        await page.mouse.click(rx, ry);
        await page.waitForFunction(() => !document.getElementById('live').textContent.startsWith('Шаг 50 '),
            { timeout: 5000, polling: 20 }).catch(() => {});
        const jumped = await lib.live(page);
        const m = /^Шаг (\d+) из 92/.exec(jumped);
        const to = m ? Number(m[1]) : 0;
        check(to >= 1 && to < 50, 'a click on the top row of the trace says ' + jumped);
        if (to >= 1) {
            check(jumped.includes('Строка ' + model.steps[to - 1].line + ':'), `step ${to} is not on its line: ${jumped}`);
            bar = await traceBar();
            check(bar === model.steps[to - 1].line, `the trace's bar is on line ${bar} at step ${to}`);
        }
        await page.close();
    },

    // Predictions typed into the cells, then a whole run by keys, every step against the model: the line on the
    // screen and in the description, the values written and what is printed; at the end the predictions judged.
    async wholeRunByKeysAgainstTheModelJudgesThePredictions(browser, url) {
        const page = await lib.open(browser, url);
        const shot = await lib.screenshot(page);
        const [zx, zy] = lib.pagePoint(shot, d, d.places.za0[0] + 30, d.places.za0[1] + 28);
        await page.mouse.click(zx, zy);
        const predicted = [5, 6, 7, 3, 9, 0, 1, 2, 3, 4, 10]; // A[3] is wrong
        for (const value of predicted) {
            await page.keyboard.type(String(value), { delay: 20 });
            await lib.press(page, 'Enter');
        }
        const printed = [];
        for (let n = 1; n <= 92; ++n) {
            await lib.press(page, n === 1 ? 'F5' : 'PageDown');
            const said = await lib.waitForStep(page, n).catch(() => '');
            if (!check(said !== '', `step ${n} never came: the page says "${await lib.live(page)}"`))
                break;
            const s = model.steps[n - 1];
            if (s.line > 0) {
                check(said.includes('. Строка ' + s.line + ':'), `step ${n}: expected line ${s.line}, said "${said}"`);
                const view = lib.viewOf(lib.formIn(await lib.screenshot(page), d), d);
                check(view.line === s.line, `step ${n}: the bar is on line ${view.line}, not ${s.line}`);
            }
            const written = {};
            for (const w of said.matchAll(/записано ([^;]*)/g))
                for (const pair of w[1].split(', ')) {
                    const [name, value] = pair.split(' = ');
                    written[name] = Number(value);
                }
            for (const [name, value] of Object.entries(s.writes))
                check(written[name] === value, `step ${n}: expected ${name} = ${value} written, said "${said}"`);
            for (const [name, value] of Object.entries(written))
                if (name !== 'i')
                    check(s.writes[name] === value, `step ${n}: ${name} = ${value} is not the model's write`);
            const out = /на экран: ([^;]*)/.exec(said);
            if (out)
                printed.push(Number(out[1]));
            if (/перевод строки/.test(said))
                printed.push('\n');
            check((s.printed === undefined) === (!out && !/перевод строки/.test(said)),
                `step ${n}: expected ${s.printed === undefined ? 'no print' : 'a print'}, said "${said}"`);
        }
        const expected = [...Array(11).keys(), '\n', ...model.final];
        check(JSON.stringify(printed) === JSON.stringify(expected), 'printed ' + JSON.stringify(printed));
        check(JSON.stringify(model.final) === JSON.stringify([5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 10]), 'the model is wrong');
        const end = await lib.live(page);
        check(end.includes('Программа закончена') && end.includes('Верно 10 из 11') &&
            end.includes('A[3]: неверно, 8, а не 3'), 'the end of the run says ' + end);
        await page.close();
    },

    // Without WebGL the page says so in Russian, and points to the desktop builds.
    async withoutWebGLThePageSaysSo(browser, url) {
        const page = await browser.newPage();
        await page.evaluateOnNewDocument(() => {
            const original = HTMLCanvasElement.prototype.getContext;
            HTMLCanvasElement.prototype.getContext = function (type, ...rest) {
                return /webgl/.test(type) ? null : original.call(this, type, ...rest);
            };
        });
        await page.goto(url);
        await page.waitForFunction(() => !document.getElementById('fault').hidden, { timeout: 10000 });
        const text = await lib.fault(page);
        check(/WebGL/.test(text) && /Windows/.test(text) && /Linux/.test(text), 'the message says ' + text);
        await page.close();
    },

    // A fault in the program shows a message in place of the window.
    async aFaultShowsAMessageNotAFrozenWindow(browser, url) {
        const page = await lib.open(browser, url);
        await page.evaluate(() => setTimeout(() => { throw new Error('test fault'); }, 0));
        await page.waitForFunction(() => !document.getElementById('fault').hidden, { timeout: 5000 }).catch(() => {});
        const text = await lib.fault(page);
        const hidden = await page.evaluate(() => document.getElementById('screen').hidden);
        check(/ошибк/.test(text) && hidden, 'after a fault the page shows "' + text + '"');
        await page.close();
    },
};

async function main() {
    const server = await lib.serve(path.join(buildDir, 'site'), top);
    const browser = await lib.chromium();
    const only = process.env.TESTS ? process.env.TESTS.split(',') : null;
    try {
        for (const [name, test] of Object.entries(tests)) {
            if (only && !only.includes(name))
                continue;
            current = name;
            const t0 = Date.now();
            const before = failures.length;
            try {
                await test(browser, server.url);
            } catch (e) {
                check(false, 'threw ' + (e.stack || e));
            }
            console.log(`${failures.length === before ? 'PASS' : 'FAIL'} ${name} (${Date.now() - t0} ms)`);
        }
        // The single file, opened from its path with no server.
        current = 'singleFileOpensFromItsPath';
        const t0 = Date.now();
        const before = failures.length;
        if (!only || only.includes(current)) {
            try {
                const page = await lib.open(browser, 'file://' + path.resolve(buildDir, 'polyobmen.html'));
                check(await lib.fault(page) === '', 'the single file shows a fault: ' + await lib.fault(page));
                const violations = await page.evaluate(() => window.violations);
                check(violations.length === 0, 'the policy blocked: ' + violations.join('; '));
                await lib.press(page, 'F5');
                check((await lib.waitForStep(page, 1)).includes('Строка 6:'), 'the single file does not step');
                await page.close();
            } catch (e) {
                check(false, 'threw ' + (e.stack || e));
            }
            console.log(`${failures.length === before ? 'PASS' : 'FAIL'} ${current} (${Date.now() - t0} ms)`);
        }
    } finally {
        await browser.close();
        server.stop();
    }
    if (failures.length) {
        console.log(`${failures.length} failure(s):\n` + failures.join('\n'));
        process.exit(1);
    }
    console.log('All the page\'s tests passed.');
}
main().catch((e) => {
    console.error(e);
    process.exit(1);
});
