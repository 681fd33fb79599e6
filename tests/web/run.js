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
const run = lib.checks();
const { check, failures } = run;

// The Linux build's picture of step 50 (docs/screenshot.png, made by scripts/screenshot) and the most the page's
// may differ from it: text drawn by the same FreeType on both, composited by WebGL in the browser, may differ by a
// level here and there, and nothing more.
const Step50Tolerance = { pixels: 200, largest: 2 };

// The trace tab as tests/TestEndToEnd.cpp finds it: the listing's width, the table's header and rows beside it.
const TraceListingWidth = 274;

// Where the window stands in a picture of the page: the box round everything not of the colour that Qt's
// screen has round the window (read at the page's corner, which the window leaves free in these tests).
function windowBox(image) {
    const around = lib.rgb(image, 0, 0);
    let left = image.width, top = image.height, right = -1, bottom = -1;
    for (let y = 0; y < image.height; ++y)
        for (let x = 0; x < image.width; ++x)
            if (lib.rgb(image, x, y) !== around) {
                left = Math.min(left, x);
                right = Math.max(right, x);
                top = Math.min(top, y);
                bottom = Math.max(bottom, y);
            }
    return right < 0 ? null : { x: left, y: top, width: right - left + 1, height: bottom - top + 1 };
}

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

    // The browser's window resized: the window fits the page as it fits a small screen, centred, and grows
    // again up to 100 %, or up to the zoom the keys chose.
    async resizingThePageRefitsTheWindow(browser, url) {
        const start = [1280, 800];
        const page = await lib.open(browser, url);
        await page.setViewport({ width: start[0], height: start[1], deviceScaleFactor: 1 });
        // The largest zoom that fits, in whole percent, as the desktop window takes it on a small screen.
        const fit = (w, h) => Math.max(0.5, Math.floor(Math.min(w / d.form[0], h / d.form[1]) * 100 + 1e-9) / 100);
        const expected = (zoom, [w, h]) => {
            const width = Math.round(d.form[0] * zoom), height = Math.round(d.form[1] * zoom);
            return { x: Math.floor((w - width) / 2), y: Math.floor((h - height) / 2), width, height };
        };
        const near = (seen, want) => seen && ['x', 'y', 'width', 'height'].every((k) => Math.abs(seen[k] - want[k]) <= 1);
        const rows = [
            // what happens, a key with Ctrl first or none, the page's size, the window's zoom then
            ['the page of the start shows the window at 100 %', null, start, 1],
            ['a smaller page fits the window in it', null, [800, 560], fit(800, 560)],
            ['the page grown back shows it at 100 % again', null, start, 1],
            ['a page larger than the window leaves it at 100 %, centred', null, [1600, 1000], 1],
            ['Ctrl+Minus chooses 90 %', 'Minus', [1600, 1000], 0.9],
            ['a page too small for 90 % fits the window in it', null, [720, 500], fit(720, 500)],
            ['the page grown back shows the chosen 90 %, not 100 %', null, start, 0.9],
            ['Ctrl+0 brings back 100 %', 'Digit0', start, 1],
            ['a page narrow only fits the window by its width', null, [900, 1000], fit(900, 1000)],
            ['a page low only fits the window by its height', null, [1600, 640], fit(1600, 640)],
        ];
        for (const [what, key, size, zoom] of rows) {
            if (key)
                await lib.press(page, key, 1, ['Control']);
            else
                await page.setViewport({ width: size[0], height: size[1], deviceScaleFactor: 1 });
            const want = expected(zoom, size);
            let seen = null;
            for (let i = 0; i < 30 && !near(seen, want); ++i)
                seen = windowBox(await lib.screenshot(page));
            check(near(seen, want), `${what}: at ${size.join('×')} the window is ${JSON.stringify(seen)}, at ` +
                `${Math.round(zoom * 100)} % it would be ${JSON.stringify(want)}`);
        }
        await page.close();
    },

    // "?variant=N" opens the window at variant N, in the folder and in the single file: step 2 runs line 7, whose
    // text is the variant's fill, and the run has the variant's count of steps.
    async anAddressWithAVariantOpensTheWindowAtIt(browser, url) {
        const variants = lib.variants(buildDir, top);
        const single = 'file://' + path.resolve(buildDir, 'polyobmen.html');
        check(variants[7].listing[6] !== variants[0].listing[6], "variant 7's line 7 is variant 0's");
        for (const [address, n] of [[url, 0], [url + '?variant=7', 7], [url + '?variant=42', 42],
            [url + '?variant=07', 7], [single + '?variant=93', 93]]) {
            const page = await lib.open(browser, address);
            check(await lib.fault(page) === '', `${address} shows a fault: ${await lib.fault(page)}`);
            await lib.press(page, 'F5');
            await lib.press(page, 'PageDown');
            const said = await lib.waitForStep(page, 2).catch(() => lib.live(page));
            const want = `Шаг 2 из ${variants[n].steps}. Строка 7: ${variants[n].listing[6].trim()}`;
            check(said.startsWith(want), `${address}: step 2 says "${said}", variant ${n} would say "${want}…"`);
            await page.close();
        }
    },

    // The language: the address's ?lang= first, else the browser's first language where the program has it,
    // else Russian without a word.
    async theAddressOrTheBrowserChoosesTheLanguage(browser, url) {
        for (const [address, languages, want] of [[url + '?lang=en', ['ru'], 'Step 1 of 92. Line 6: '],
            [url + '?lang=uk', ['ru'], 'Крок 1 з 92. Рядок 6: '], [url, ['uk-UA', 'ru'], 'Крок 1 з 92. Рядок 6: '],
            [url, ['en-GB'], 'Step 1 of 92. Line 6: '], [url, ['de-DE', 'en'], 'Шаг 1 из 92. Строка 6: ']]) {
            const page = await browser.newPage();
            await page.evaluateOnNewDocument((languages) => {
                Object.defineProperty(navigator, 'languages', { get: () => languages });
                Object.defineProperty(navigator, 'language', { get: () => languages[0] });
            }, languages);
            await page.goto(address);
            await page.waitForFunction(() => document.documentElement.dataset.started === 'yes', { polling: 50 });
            // The first key may come while the window is still taking the page's focus: Start until it starts.
            for (let tries = 0; tries < 5 && !/ 1 (из|of|з) /.test(await lib.live(page)); ++tries) {
                await lib.press(page, 'F5');
                await page.waitForFunction(() => / 1 (из|of|з) /.test(document.getElementById('live').textContent),
                    { timeout: 2000 }).catch(() => {});
            }
            const said = await lib.live(page);
            check(said.startsWith(want), `${address} in a browser of ${languages}: step 1 says "${said}"`);
            await page.close();
        }
    },

    // A variant that is no number from 0 to 99: the page says so in Russian in place of the window, which it
    // never starts.
    async anAddressWithABadVariantSaysSo(browser, url) {
        for (const value of ['100', '-1', 'abc', '', '7x', '1e1', '3.0']) {
            const page = await lib.open(browser, url + '?variant=' + encodeURIComponent(value), { timeout: 15000 });
            const text = await lib.fault(page);
            const state = await page.evaluate(() => ({ started: document.documentElement.dataset.started,
                screen: document.getElementById('screen').hidden, canvas: !!document.querySelector('canvas') }));
            check(/вариант/.test(text) && /от 0 до 99/.test(text) && text.includes(`«${value}»`),
                `?variant=${value}: the page says "${text}"`);
            check(state.started === undefined && state.screen && !state.canvas,
                `?variant=${value}: the window is there behind the message: ${JSON.stringify(state)}`);
            await page.close();
        }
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
            run.current = name;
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
        run.current = 'singleFileOpensFromItsPath';
        const t0 = Date.now();
        const before = failures.length;
        if (!only || only.includes(run.current)) {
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
            console.log(`${failures.length === before ? 'PASS' : 'FAIL'} ${run.current} (${Date.now() - t0} ms)`);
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
