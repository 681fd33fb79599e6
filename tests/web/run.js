// SPDX-License-Identifier: MIT
// The page's tests in headless Chromium over the DevTools protocol: the page is ours, a whole run by keys against
// the tests' model, Back, the trace tab by a click, the predictions judged, and the window at step 50 against the
// Linux build's picture. Usage: node run.js BUILD-WEB TOP
'use strict';
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { pathToFileURL } = require('url');
const lib = require('./lib');

const [buildDir, top] = process.argv.slice(2);
const d = lib.designed(buildDir, top);
const model = lib.runModel();
const run = lib.checks();
const { check } = run;

// The Linux build's picture of step 50 (docs/screenshot.png, made by scripts/screenshot) and the most the page's
// may differ from it: nothing, as the page paints in the Linux window's pixel format (web/qt-backingstore.patch);
// the screen box's scroll bar is checked apart (see step50BackAndTheTraceTab).
const Step50Tolerance = { pixels: 0, largest: 0 };

// The trace tab as tests/TestEndToEnd.cpp finds it: the listing's width, the table's header and rows beside it.
const TraceListingWidth = 274;

// The trace table's cells at zoom 1, as tests/TestEndToEnd.cpp finds them: row r of the rows in view, column c
// (0 "Шаг", 1 "Строка", 2 i, 3 k, 4 to 14 A[0] to A[10], 15 "Экран").
const TraceColumnWidths = [38, 58, 42, 42, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46];
function traceCellCentre(r, column) {
    let left = d.pageOffset[0] + TraceListingWidth + 4 + 1;
    for (let c = 0; c < column; ++c)
        left += TraceColumnWidths[c];
    return [left + Math.floor((column < 15 ? TraceColumnWidths[column] - 1 : 80) / 2), d.pageOffset[1] + 24 + 1 + 26 + 24 * r + 11];
}
const TraceTab = [322, 11];
// The trace bar's "Результат…" at zoom 1, left of "Листы…" at the bar's right end.
const ResultButton = [919, 667];
// The name box of the dialog that it opens, over the middle of the window.
const ResultNameBox = [561, 282];
const centre = (place) => [d.places[place][0] + (d.places[place][2] >> 1), d.places[place][1] + (d.places[place][3] >> 1)];

// Predictions typed into the cells, A[3] wrong.
async function typePredictions(page) {
    const shot = await lib.screenshot(page);
    const [zx, zy] = lib.pagePoint(shot, d, d.places.za0[0] + 30, d.places.za0[1] + 28);
    await page.mouse.click(zx, zy);
    for (const value of [5, 6, 7, 3, 9, 0, 1, 2, 3, 4, 10]) {
        await page.keyboard.type(String(value), { delay: 20 });
        await lib.press(page, 'Enter');
    }
}

// Predictions typed into the cells, then a whole run by keys, every step against the model: the line on the
// screen and in the description, the values written and what is printed; at the end the predictions judged.
// atStep(n) runs after step n has shown.
async function wholeRunByKeysAgainstTheModel(page, atStep = async () => {}) {
    await typePredictions(page);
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
        await atStep(n);
    }
    const expected = [...Array(11).keys(), '\n', ...model.final];
    check(JSON.stringify(printed) === JSON.stringify(expected), 'printed ' + JSON.stringify(printed));
    check(JSON.stringify(model.final) === JSON.stringify([5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 10]), 'the model is wrong');
    const end = await lib.live(page);
    check(end.includes('Программа закончена') && end.includes('Верно 10 из 11') &&
        end.includes('A[3]: неверно, 8, а не 3'), 'the end of the run says ' + end);
}

// The accessibility tree as Chromium gives it to a screen reader: its named nodes as {role, name, description}.
async function readerTree(page) {
    const cdp = await page.createCDPSession();
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    await cdp.detach();
    return nodes.filter((n) => !n.ignored).map((n) => ({ role: n.role?.value, name: n.name?.value || '',
        description: n.description?.value || '' }));
}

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
        // The screen box's scroll bar is Qt's Fusion style, whose arrow buttons Qt 6.8 (the page's) draws a pixel
        // or two from where Qt 6.4 (Debian 12's desktop build) draws them; the rest is the program's own drawing.
        const [mx, my, mw, mh] = d.places.mOut, ScrollBarWidth = 18;
        const scrollBar = [mx + mw - ScrollBarWidth, my, ScrollBarWidth, mh];
        const whole = lib.difference(at50, linux);
        const diff = lib.difference(at50, linux, scrollBar);
        console.log(`  step 50 against docs/screenshot.png: ${diff.pixels} of ${linux.width * linux.height} pixels ` +
            `differ, by at most ${diff.largest} levels, and ${whole.pixels - diff.pixels} in the screen box's scroll bar`);
        check(whole.pixels - diff.pixels <= ScrollBarWidth * mh / 2, 'the scroll bar differs in more than half its pixels');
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
        await wholeRunByKeysAgainstTheModel(page);
        await page.close();
    },

    // Without WebGL (a browser with no graphics card, or one that blocks it): the same whole run by keys against
    // the model, and each step's window the very picture of the page with WebGL, to the pixel.
    async withoutWebGLTheWholeRunByKeysGoesAsWithIt(browser, url) {
        const plain = await lib.chromium(undefined, lib.NoGpuFlags);
        try {
            const page = await lib.open(plain, url);
            check(await lib.fault(page) === '', 'without WebGL the page shows a fault: ' + await lib.fault(page));
            check(await page.evaluate(() => !document.createElement('canvas').getContext('webgl') &&
                !document.createElement('canvas').getContext('webgl2')), 'the browser without WebGL has WebGL');
            const withGl = await lib.open(browser, url);
            await typePredictions(withGl);
            const compared = [1, 50, 92];
            await wholeRunByKeysAgainstTheModel(page, async (n) => {
                if (!compared.includes(n))
                    return;
                await lib.press(withGl, n === 1 ? 'F5' : 'PageDown', n === 1 ? 1 : n - compared[compared.indexOf(n) - 1]);
                await lib.waitForStep(withGl, n);
                const diff = lib.difference(lib.formIn(await lib.screenshot(page), d),
                    lib.formIn(await lib.screenshot(withGl), d));
                check(diff.pixels === 0, `step ${n} without WebGL differs from the page with it in ${diff.pixels} pixels`);
            });
            await withGl.close();
        } finally {
            await plain.close();
        }
    },

    // A tablet's touch screen and its on-screen keyboard: taps on a cell, the buttons, the tab and the trace
    // table's open row, each tap into a text putting the page's focus on a real text input (which brings up the
    // keyboard), and the text as the keyboard sends it (Input.insertText), minus sign and Return included.
    async tapsAndAnOnScreenKeyboardRunTheLesson(browser, url) {
        const tablet = await lib.open(browser, url,
            { viewport: { width: 1280, height: 800, deviceScaleFactor: 1, isMobile: true, hasTouch: true } });
        check(await tablet.evaluate(() => navigator.maxTouchPoints > 0), 'the page sees no touch screen');
        const shot = await lib.screenshot(tablet);
        const cdp = await tablet.createCDPSession();
        // A pause between taps as a hand leaves (Qt takes a second tap sooner than 0.15 s as no tap on a tab).
        const tap = async ([x, y]) => {
            const [px, py] = lib.pagePoint(shot, d, x, y);
            await tablet.touchscreen.tap(px, py);
            await new Promise((r) => setTimeout(r, 400));
        };
        const keyboardFor = async (what) => check(await tablet.evaluate(() =>
            document.activeElement?.tagName === 'INPUT' && document.activeElement.type === 'text'),
        `a tap into ${what} leaves the focus on ${await tablet.evaluate(() => document.activeElement?.tagName)}, ` +
            'no text input for an on-screen keyboard');
        const send = async (text) => {
            await cdp.send('Input.insertText', { text });
            await new Promise((r) => setTimeout(r, 50));
        };
        // Two predictions, one of them negative, each taken by the keyboard's Return.
        await tap([d.places.za0[0] + 30, d.places.za0[1] + 28]);
        await keyboardFor('the cell A[0]');
        await send('5');
        await lib.press(tablet, 'Enter');
        await send('-');
        await send('1');
        await lib.press(tablet, 'Enter');
        // Start, Next twice and Back, by taps.
        for (const [button, n] of [['bbStart', 1], ['bbNext', 2], ['bbNext', 3], ['bbBack', 2]]) {
            await tap(centre(button));
            check(await lib.waitForStep(tablet, n).then(() => true, () => false),
                `a tap on ${button} did not bring step ${n}: the page says "${await lib.live(tablet)}"`);
        }
        // The trace tab by a tap; the open row is step 3's (i := 1), then step 4's (A[1] := 1).
        await tap(TraceTab);
        await new Promise((r) => setTimeout(r, 500)); // the tab is built the first time it opens
        await tap(traceCellCentre(2, 2));
        await keyboardFor("the open row's cell i");
        await send('1');
        await lib.press(tablet, 'Enter');
        let said = await lib.waitForStep(tablet, 3).catch(() => lib.live(tablet));
        check(/i: верно/.test(said), 'step 3 traced by the keyboard says ' + said);
        await tap(traceCellCentre(3, 5));
        await keyboardFor("the open row's cell A[1]");
        await send('-5');
        await lib.press(tablet, 'Enter');
        said = await lib.waitForStep(tablet, 4).catch(() => lib.live(tablet));
        check(said.includes('A[1]: неверно, 1, а не -5'), 'step 4 traced by the keyboard says ' + said);
        // The rest of the run by keys: the predictions typed on the keyboard are judged at its end.
        for (let n = 5; n <= 92; ++n)
            await lib.press(tablet, 'PageDown');
        await tablet.waitForFunction(() => document.getElementById('live').textContent.includes('Программа закончена'),
            { timeout: 20000, polling: 50 }).catch(() => {});
        said = await lib.live(tablet);
        check(said.includes('Верно 1 из 2') && said.includes('A[1]: неверно, 6, а не -1'),
            'the predictions typed on the keyboard are judged: ' + said);
        await tablet.close();
    },

    // A phone held upright (390 x 844): the page shows the whole window, says that turning the phone helps,
    // lets a pinch zoom in, and a tap still reaches the window's buttons.
    async aPhoneUprightShowsTheWholeWindowAndSaysToTurnIt(browser, url) {
        const phone = await lib.open(browser, url,
            { viewport: { width: 390, height: 844, deviceScaleFactor: 1, isMobile: true, hasTouch: true } });
        const note = await phone.evaluate(() => !document.getElementById('turn').hidden &&
            document.getElementById('turn').textContent);
        check(/Поверните телефон/.test(note || ''), 'the phone upright is not told to turn: ' + note);
        const page = await phone.evaluate(() => ({ width: innerWidth, height: innerHeight, scale: visualViewport.scale }));
        const rect = await lib.windowRect(phone);
        check(Math.abs(page.width * page.scale - 390) <= 2, 'the phone shows a page of ' + JSON.stringify(page));
        check(rect && rect.x >= 0 && rect.y >= 0 && rect.x + rect.width <= page.width + 0.5 &&
            rect.y + rect.height <= page.height + 0.5, 'the window is not all on the phone: ' + JSON.stringify(rect));
        // The tap on Start lands where the window shows it, at the window's zoom.
        const zoom = rect.width / d.form[0];
        const [sx, sy] = centre('bbStart');
        await phone.touchscreen.tap(rect.x + sx * zoom, rect.y + sy * zoom);
        check(await lib.waitForStep(phone, 1).then(() => true, () => false),
            'a tap on Start on the phone did nothing: ' + await lib.live(phone));
        // A pinch over the window is the browser's: every element from the one under the finger up to the page
        // lets the browser zoom (touch-action), as Qt's own style sheet would not. (Headless Chromium synthesizes no
        // pinch by touch, even on a plain page, so the test reads what decides it.)
        const actions = await phone.evaluate((x, y) => {
            const seen = [];
            for (let e = window.polyobmenScreenRoot().elementFromPoint(x, y); e; e = e.parentElement || e.getRootNode().host)
                seen.push(e.tagName + '.' + [...e.classList].join('.') + ': ' + getComputedStyle(e).touchAction);
            return seen;
        }, rect.x + rect.width / 2, rect.y + rect.height / 2);
        check(actions.length > 2 && actions.every((a) => /: (auto|manipulation|.*pinch-zoom.*)$/.test(a)),
            'a pinch over the window is kept from the browser: ' + actions.join(' < '));
        await phone.close();
    },

    // A screen reader's page, as Chromium's accessibility tree gives it: once Qt's visually hidden button, the
    // first in the window, is pressed, the buttons, the tabs, the listing's lines, the value boxes, the trace
    // table, its open cell with its prompt and the sheets dialog's fields are there by the names the desktop gives
    // them, and follow the run.
    async aReaderFindsTheWindowsControlsByTheirDesktopNames(browser, url) {
        const page = await lib.open(browser, url);
        const before = await readerTree(page);
        const enable = before.find((n) => n.role === 'button' && /^Включить экранный диктор/.test(n.name));
        check(enable, 'no button to open the window to a reader: ' + JSON.stringify(before.filter((n) => n.role === 'button')));
        await page.evaluate(() => window.polyobmenScreenRoot().querySelector('button.hidden-visually-read-by-screen-reader').click());
        const has = (tree, role, name, description) => tree.some((n) => n.role === role && n.name === name &&
            (description === undefined || (description instanceof RegExp ? description.test(n.description) : n.description === description)));
        const expect = (tree, what, rows) => {
            for (const [role, name, description] of rows)
                check(has(tree, role, name, description), `${what}: no ${role} "${name}"` +
                    (description === undefined ? '' : ` described "${description}"`) + '; the tree has ' +
                    JSON.stringify(tree.filter((n) => n.role === role).map((n) => n.name + ' / ' + n.description)));
        };
        let tree = await readerTree(page);
        expect(tree, 'before a run', [
            ['button', 'Start', 'Start (F5, Shift+F5)'], ['button', 'Next'], ['button', 'Stop'], ['button', 'Auto'],
            ['button', 'Pause'], ['button', 'Back', 'Back (PageUp, ←)'],
            ['tab', 'Демонстрация'], ['tab', 'Скопировать текст программы'], ['tab', 'Трассировка'],
            ['list', 'Программа'], ['generic', '1: program obrin;'], ['generic', '14: A[i] := A[i+5];'],
            ['generic', '19: end.'],
            ...[...Array(11).keys()].map((i) => ['textbox', `A[${i}]`, 'не задействовано']),
            ['textbox', 'i', 'не задействовано'], ['textbox', 'k', 'не задействовано'], ['textbox', 'Экран:'],
        ]);
        // Step 50: what the running line wrote and read, and the step's description on the run buttons.
        await lib.press(page, 'F5');
        await lib.press(page, 'PageDown', 49);
        const said = await lib.waitForStep(page, 50);
        tree = await readerTree(page);
        expect(tree, 'at step 50', [['textbox', 'A[0]', 'записано'], ['textbox', 'A[5]', 'прочитано'],
            ['textbox', 'A[1]', 'не задействовано'],
            ['button', 'Next', said.replace(/^Шаг 50 из 92\. /, '')]]);
        // The trace tab: the table by its name, the bar's step count, the variant box, and the open cell with
        // what to type there.
        await lib.press(page, 'Home');
        await lib.waitForStep(page, 1);
        const shot = await lib.screenshot(page);
        await page.mouse.click(...lib.pagePoint(shot, d, ...TraceTab));
        await new Promise((r) => setTimeout(r, 500));
        await page.mouse.click(...lib.pagePoint(shot, d, ...traceCellCentre(1, 2)));
        await new Promise((r) => setTimeout(r, 300));
        tree = await readerTree(page);
        expect(tree, 'on the trace tab', [['table', 'Трассировка'], ['columnheader', 'Шаг'], ['columnheader', 'Строка'],
            ['columnheader', 'A[0]'], ['columnheader', 'A[10]'], ['columnheader', 'Экран'], ['spinbutton', 'Вариант'],
            ['button', 'Листы…', 'Листы (Ctrl+P/З)'], ['textbox', 'i', 'i: впишите, что шаг 2 запишет в i; Return — Next']]);
        // A page that shows the trace tab as the button is pressed: the table's cells too, each saying what its
        // step did there.
        const again = await lib.open(browser, url);
        await lib.press(again, 'F5');
        await lib.press(again, 'PageDown', 2);
        await lib.waitForStep(again, 3);
        await again.mouse.click(...lib.pagePoint(shot, d, ...TraceTab));
        await new Promise((r) => setTimeout(r, 500));
        await again.evaluate(() => window.polyobmenScreenRoot().querySelector('button.hidden-visually-read-by-screen-reader').click());
        expect(await readerTree(again), 'a trace tab shown as the button is pressed', [['cell', 'строка 6'],
            ['cell', 'i: записано 0'], ['cell', 'A[0]: записано 0'], ['cell', 'k: не задействовано']]);
        await again.close();
        // The sheets dialog by Ctrl+P: its fields and the count of pages on its save button.
        await lib.press(page, 'KeyP', 1, ['Control']);
        await new Promise((r) => setTimeout(r, 800));
        tree = await readerTree(page);
        expect(tree, 'in the sheets dialog', [['spinbutton', 'Первый вариант', 'номер варианта, от 0 до 99'],
            ['spinbutton', 'Последний вариант'], ['checkbox', 'Для двусторонней печати'],
            ['button', 'Сохранить PDF…', /^\d+ страниц\S*: 30 листов и ключ на \d+ страниц/], ['button', 'Закрыть']]);
        await page.close();
    },

    // Ctrl+P and Return: the sheets go to the browser's downloads under the offered name, as a PDF, and the page
    // goes on (Qt 6.8 would use Chromium's save picker, whose cancel ends in a rejected promise).
    async theSheetsDialogDownloadsThePdf(browser, url) {
        const page = await lib.open(browser, url);
        const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'polyobmen-downloads-'));
        try {
            const cdp = await page.createCDPSession();
            await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder,
                ...(page.browserContext().id ? { browserContextId: page.browserContext().id } : {}) });
            await lib.press(page, 'KeyP', 1, ['Control']);
            await new Promise((r) => setTimeout(r, 800));
            await lib.press(page, 'Enter');
            const file = path.join(folder, 'polyobmen-varianty-1-30.pdf');
            for (let i = 0; i < 80 && !fs.existsSync(file); ++i)
                await new Promise((r) => setTimeout(r, 250));
            check(fs.existsSync(file) && fs.readFileSync(file).subarray(0, 5).toString() === '%PDF-',
                'no PDF downloaded: ' + JSON.stringify(fs.readdirSync(folder)));
            check(await lib.fault(page) === '', 'the page shows a fault after the download: ' + await lib.fault(page));
        } finally {
            fs.rmSync(folder, { recursive: true, force: true });
            await page.close();
        }
    },

    // A judged answer, then the trace bar's "Результат…", a name and Return: the pupil's result goes to the
    // browser's downloads under the offered name, as a one-page PDF that names the pupil, the variant and the
    // count, and the page goes on.
    async theResultDownloadsAsAPdf(browser, url) {
        const page = await lib.open(browser, url);
        const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'polyobmen-downloads-'));
        try {
            const cdp = await page.createCDPSession();
            await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder,
                ...(page.browserContext().id ? { browserContextId: page.browserContext().id } : {}) });
            await lib.press(page, 'F5');
            await lib.waitForStep(page, 1);
            const shot = await lib.screenshot(page);
            await page.mouse.click(...lib.pagePoint(shot, d, ...TraceTab));
            await new Promise((r) => setTimeout(r, 500));
            // Step 2 writes 0 into A[0]: typed right, and judged by Return.
            await page.mouse.click(...lib.pagePoint(shot, d, ...traceCellCentre(1, 4)));
            await page.keyboard.type('0', { delay: 20 });
            await lib.press(page, 'Enter');
            const said = await lib.waitForStep(page, 2).catch(() => '');
            check(/A\[0\]: верно/.test(said), 'step 2 says ' + said);
            await page.mouse.click(...lib.pagePoint(shot, d, ...ResultButton));
            await new Promise((r) => setTimeout(r, 800));
            // A dialog opened by a click takes the keys once clicked into, here its name box.
            await page.mouse.click(...lib.pagePoint(shot, d, ...ResultNameBox));
            await page.keyboard.type('Anna Petrova', { delay: 20 });
            await lib.press(page, 'Enter');
            const file = path.join(folder, 'polyobmen-rezultat-0-Anna-Petrova.pdf');
            for (let i = 0; i < 80 && !fs.existsSync(file); ++i)
                await new Promise((r) => setTimeout(r, 250));
            if (check(fs.existsSync(file) && fs.readFileSync(file).subarray(0, 5).toString() === '%PDF-',
                'no result downloaded: ' + JSON.stringify(fs.readdirSync(folder)))) {
                const text = execFileSync('pdftotext', [file, '-'], { encoding: 'utf8' });
                check(text.split('\f').length === 2, 'the result has ' + (text.split('\f').length - 1) + ' pages');
                for (const fact of ['Anna Petrova', 'Вариант 0', 'Верно 1 из 1', 'Программа остановлена на шаге 2 из 92'])
                    check(text.includes(fact), `the result lacks "${fact}": ${text}`);
            }
            check(await lib.fault(page) === '', 'the page shows a fault after the download: ' + await lib.fault(page));
        } finally {
            fs.rmSync(folder, { recursive: true, force: true });
            await page.close();
        }
    },

    // A reload in the middle of the exercise: the predictions, the step, the trace typed and judged and the count
    // come back, a judged step takes no second answer, and Stop ends the run as before; a snapshot the program
    // refuses is dropped with a word to the pupil. A page with a run under way asks before it closes.
    async aReloadMidExerciseLosesNothing(browser, url) {
        const page = await lib.open(browser, url);
        const dialogs = [];
        page.on('dialog', (dialog) => {
            dialogs.push(dialog.type());
            dialog.accept();
        });
        await typePredictions(page);
        await lib.press(page, 'F5');
        await lib.press(page, 'PageDown', 2);
        await lib.waitForStep(page, 3);
        const shot = await lib.screenshot(page);
        await page.mouse.click(...lib.pagePoint(shot, d, ...TraceTab));
        await new Promise((r) => setTimeout(r, 500));
        // Step 4 writes A[1] := 1: typed wrong, judged wrong.
        await page.mouse.click(...lib.pagePoint(shot, d, ...traceCellCentre(3, 5)));
        await page.keyboard.type('7');
        await lib.press(page, 'Enter');
        const said = await lib.waitForStep(page, 4);
        check(said.includes('A[1]: неверно, 1, а не 7'), 'step 4 traced says ' + said);
        const asks = await page.evaluate(() => {
            const e = new Event('beforeunload', { cancelable: true });
            window.dispatchEvent(e);
            return e.defaultPrevented;
        });
        check(asks, 'a page with a run under way does not ask before it closes');
        await page.reload();
        check(dialogs.includes('beforeunload'), 'the reload was not asked about: ' + JSON.stringify(dialogs));
        await page.waitForFunction(() => document.documentElement.dataset.started === 'yes', { timeout: 60000 });
        await new Promise((r) => setTimeout(r, 300));
        const back = lib.viewOf(lib.formIn(await lib.screenshot(page), d), d);
        check(back.line === model.steps[3].line, `after the reload the bar is on line ${back.line}, not step 4's`);
        // The remote's Next goes on at once: the focus is on Next, as the keys that led to step 4 left it, not in
        // the screen box, which keeps PageDown.
        await lib.press(page, 'PageDown');
        check((await lib.waitForStep(page, 5).catch(() => '')).startsWith('Шаг 5 из 92'),
            'PageDown after the reload does not take step 5: the page says ' + await lib.live(page));
        // Back to step 3 and Next again: step 4's first answer stands, no second one is taken.
        await lib.press(page, 'PageUp', 2);
        await lib.waitForStep(page, 3);
        await lib.press(page, 'PageDown');
        const again = await lib.waitForStep(page, 4);
        check(again.includes('A[1]: неверно, 1, а не 7'), 'step 4 after the reload says ' + again);
        // Stop says the count: the one answer, wrong, counted once.
        await lib.press(page, 'F2', 1, ['Control']);
        await page.waitForFunction(() => /Верно \d+ из \d+/.test(document.getElementById('live').textContent),
            { timeout: 5000 }).catch(() => {});
        const stopped = await lib.live(page);
        check(/Верно 0 из 1/.test(stopped), 'Stop after the reload says ' + stopped);
        // A snapshot the program cannot take: dropped, and the pupil told.
        await page.evaluate(() => localStorage.setItem('polyobmen-lesson-0', '{"version": 999}'));
        await page.reload();
        await page.waitForFunction(() => document.documentElement.dataset.started === 'yes', { timeout: 60000 });
        const note = await page.evaluate(() => !document.getElementById('note').hidden &&
            document.getElementById('note').textContent);
        check(/не удалось открыть/.test(note || ''), 'a refused snapshot is not told: ' + note);
        const kept = await page.evaluate(() => localStorage.getItem('polyobmen-lesson-0'));
        check(kept === null || !/"version":\s*999/.test(kept), 'the refused snapshot is kept: ' + kept);
        await page.close();
    },

    // The window reaches its canvas once for its first frame, fresh and with a lesson brought back: what showing
    // it posts is taken in before it is painted, not painted over again after (a weak PC's first frame).
    async theFirstFrameIsPaintedOnce(browser, url) {
        const page = await lib.newPage(browser);
        await page.evaluateOnNewDocument(() => {
            window.blits = 0;
            const put = CanvasRenderingContext2D.prototype.putImageData;
            CanvasRenderingContext2D.prototype.putImageData = function (...args) {
                if (!performance.getEntriesByName('polyobmen-first-frame').length)
                    ++window.blits;
                return put.apply(this, args);
            };
        });
        const blitsOfTheFirstFrame = async () => {
            await page.waitForFunction(() => performance.getEntriesByName('polyobmen-first-frame').length > 0,
                { timeout: 60000, polling: 20 });
            return page.evaluate(() => window.blits);
        };
        // The page asks before it is left with a run under way: the reload is answered yes.
        page.on('dialog', (dialog) => dialog.accept());
        await page.goto(url);
        const fresh = await blitsOfTheFirstFrame();
        check(fresh === 1, `a fresh page copies the window to its canvas ${fresh} times before its first frame`);
        await lib.press(page, 'F5');
        await lib.press(page, 'PageDown', 2);
        await lib.waitForStep(page, 3);
        await page.reload();
        const restored = await blitsOfTheFirstFrame();
        await lib.press(page, 'PageDown');
        check((await lib.waitForStep(page, 4).catch(() => '')) !== '',
            'the reload did not bring the lesson back at step 3: Next says ' + await lib.live(page));
        check(restored === 1, `a page with its lesson back copies the window ${restored} times before its first frame`);
        await page.close();
    },

    // A browser whose storage is full (or shut) keeps nothing: the lesson goes on as ever, and the pupil is told
    // once, when the first change cannot be kept, that a reload starts it again.
    async aFullStorageLeavesTheLessonRunningAndSaysSo(browser, url) {
        const page = await lib.newPage(browser);
        await page.evaluateOnNewDocument(() => {
            window.notes = [];
            Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); };
            document.addEventListener('DOMContentLoaded', () => new MutationObserver(() => {
                const note = document.getElementById('note');
                if (!note.hidden)
                    window.notes.push(note.textContent);
            }).observe(document.getElementById('note'), { attributes: true, childList: true }));
        });
        await page.goto(url);
        await page.waitForFunction(() => document.documentElement.dataset.started === 'yes', { timeout: 60000 });
        await lib.press(page, 'F5');
        await lib.press(page, 'PageDown', 3);
        const said = await lib.waitForStep(page, 4).catch(() => '');
        check(said !== '', 'with a full storage the run stops before step 4: ' + await lib.live(page));
        check(await lib.fault(page) === '', 'a full storage brings a fault: ' + await lib.fault(page));
        const notes = await page.evaluate(() => [...new Set(window.notes)]);
        check(notes.length === 1 && /не даёт сохранить урок/.test(notes[0]),
            'the pupil is not told once that the lesson is not kept: ' + JSON.stringify(notes));
        await page.close();
    },

    // The page's loading line counts real bytes (the module's, as they come over a slow link), and a reader
    // hears that it loads.
    async theLoadingShowsTheBytesAndIsSpoken(browser, url) {
        const page = await browser.newPage();
        const cdp = await page.createCDPSession();
        await cdp.send('Network.enable');
        await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 20,
            downloadThroughput: 4e6 / 8, uploadThroughput: 1e6 / 8 });
        const seen = new Set(), spoken = new Set();
        await page.goto(url);
        while (await page.evaluate(() => document.documentElement.dataset.started !== 'yes')) {
            seen.add(await page.evaluate(() => document.getElementById('status-text').textContent));
            spoken.add(await lib.live(page));
            await new Promise((r) => setTimeout(r, 100));
        }
        const counts = [...seen].map((t) => /^Загрузка программы… (\d+,\d) из (\d+,\d) МБ$/.exec(t)).filter(Boolean);
        check(counts.length >= 3 && new Set(counts.map((m) => m[1])).size >= 3 &&
            counts.every((m) => m[2] === counts[0][2]), 'the loading line said ' + JSON.stringify([...seen]));
        check(spoken.has('Загрузка программы…') && [...spoken].some((t) => /^Загружено \d+ %$/.test(t)),
            'a reader heard ' + JSON.stringify([...spoken]));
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

    // F11 takes the window into the projector view and the browser into its full-screen mode; the browser leaving
    // that mode by itself (by its Esc or its own control, as a script's exitFullscreen does) brings the window back
    // as designed, and the next F11 takes it into the projector view again, as the program knows it has left it.
    async leavingTheBrowsersFullScreenEndsTheProjectorView(browser, url) {
        const page = await lib.open(browser, url);
        const state = async () => {
            const rect = await lib.windowRect(page);
            return { full: await page.evaluate(() => !!document.fullscreenElement),
                size: rect && [Math.round(rect.width), Math.round(rect.height)] };
        };
        const designed = (s) => s.size?.[0] === d.form[0] && s.size?.[1] === d.form[1];
        const until = async (ok) => {
            let s = await state();
            for (let i = 0; i < 100 && !ok(s); ++i) {
                await new Promise((r) => setTimeout(r, 50));
                s = await state();
            }
            return s;
        };
        for (const time of ['first', 'second']) {
            await lib.press(page, 'F11');
            let s = await until((s) => s.full && !designed(s));
            check(s.full && !designed(s), `the ${time} F11 gave ${JSON.stringify(s)}, not the projector view in full screen`);
            await page.evaluate(() => document.fullscreenElement && document.exitFullscreen());
            s = await until((s) => !s.full && designed(s));
            check(!s.full && designed(s), `the browser left its full screen after the ${time} F11: ${JSON.stringify(s)}, ` +
                `not the window of ${d.form.join('×')}`);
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
            const title = (n ? `Вариант ${n} — ` : '') + 'Полуобмен — обработка массивов';
            check(await page.title() === title, `${address}: the tab's title is "${await page.title()}"`);
            await lib.press(page, 'F5');
            await lib.press(page, 'PageDown');
            const said = await lib.waitForStep(page, 2).catch(() => lib.live(page));
            const want = `Шаг 2 из ${variants[n].steps}. Строка 7: ${variants[n].listing[6].trim()}`;
            check(said.startsWith(want), `${address}: step 2 says "${said}", variant ${n} would say "${want}…"`);
            await page.close();
        }
    },

    // The language: the address's ?lang= first, else the first of the browser's languages that the program
    // has, as the system's list chooses on the desktop, else Russian without a word. Qt's visually hidden
    // button that opens the window to a screen reader, which the page's Qt names in Russian, is named in it too.
    async theAddressOrTheBrowserChoosesTheLanguage(browser, url) {
        const reader = {
            en: (name) => /^Enable the screen reader: /.test(name) && !/[\u0400-\u04ff]/.test(name),
            uk: (name) => /^Увімкнути екранний диктор: /.test(name) && !/[ыэъё]/i.test(name),
            ru: (name) => /^Включить экранный диктор: /.test(name) && !/[іїєґ]/i.test(name),
        };
        const stepOne = { en: 'Step 1 of 92. Line 6: ', uk: 'Крок 1 з 92. Рядок 6: ', ru: 'Шаг 1 из 92. Строка 6: ' };
        for (const [address, languages, language] of [[url + '?lang=en', ['ru'], 'en'],
            [url + '?lang=uk', ['ru'], 'uk'], [url + '?lang=ru', ['en-GB'], 'ru'], [url, ['uk-UA', 'ru'], 'uk'],
            [url, ['en-GB'], 'en'], [url, ['de-DE', 'en'], 'en'], [url, ['de-DE'], 'ru']]) {
            const want = stepOne[language];
            const page = await lib.open(browser, address, { languages });
            const buttons = (await readerTree(page)).filter((n) => n.role === 'button');
            const enable = buttons.filter((n) => /экранный диктор|екранний диктор|screen reader/i.test(n.name));
            check(enable.length > 0 && enable.every((n) => reader[language](n.name)),
                `${address} in a browser of ${languages}: the buttons are ${JSON.stringify(buttons.map((n) => n.name))}`);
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

    // The page's own texts follow the program's language, chosen as the program chooses it: the loading line and
    // what a reader hears of it, the phone's note, a message in place of the window. A language the address asks
    // for and the program lacks is refused in Russian.
    async thePagesOwnTextsSpeakTheProgramsLanguage(browser, url) {
        const noCyrillic = (text) => !/[\u0400-\u04ff]/.test(text);
        const ukrainian = (text) => /[іїєґ]/i.test(text) && !/[ыэъё]/i.test(text);
        const russian = (text) => /[ыэъё]/i.test(text) || /Загрузка программы/.test(text);
        const english = { loading: /^Loading the program… \d+\.\d of \d+\.\d MB$/, spoken: 'Loading the program…',
            turn: /^Turn the phone/, fault: /^The page’s address has a wrong variant number/, quoted: '“abc”',
            language: noCyrillic };
        const ukrainianTexts = { loading: /^Завантаження програми… \d+,\d з \d+,\d МБ$/, spoken: 'Завантаження програми…',
            turn: /^Поверніть телефон/, fault: /^В адресі сторінки неправильний номер варіанта/, quoted: '«abc»',
            language: ukrainian };
        const russianTexts = { loading: /^Загрузка программы… \d+,\d из \d+,\d МБ$/, spoken: 'Загрузка программы…',
            turn: /^Поверните телефон: лёжа на боку/, fault: /^В адресе страницы неверный номер варианта/,
            quoted: '«abc»', language: russian };
        for (const [search, languages, want] of [['?lang=en', ['ru'], english], ['?lang=uk', ['en-GB'], ukrainianTexts],
            ['', ['en-US', 'ru'], english], ['', ['uk-UA', 'ru'], ukrainianTexts], ['', ['de-DE', 'en'], english], ['', ['de-DE'], russianTexts],
            ['?lang=ru', ['en-GB'], russianTexts]]) {
            const what = `${search || 'no lang'} in a browser of ${languages}`;
            const page = await browser.newPage();
            await page.evaluateOnNewDocument((languages) => {
                Object.defineProperty(navigator, 'languages', { get: () => languages });
                Object.defineProperty(navigator, 'language', { get: () => languages[0] });
                // Every text the loading line and the live region show, as they change.
                window.seen = [];
                new MutationObserver((records) => {
                    for (const { target } of records) {
                        const element = target.nodeType === Node.ELEMENT_NODE ? target : target.parentElement;
                        if (['status-text', 'live'].includes(element?.id))
                            window.seen.push(element.textContent);
                    }
                }).observe(document, { childList: true, characterData: true, subtree: true });
            }, languages);
            const cdp = await page.createCDPSession();
            await cdp.send('Network.enable');
            await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 20,
                downloadThroughput: 16e6 / 8, uploadThroughput: 1e6 / 8 });
            await page.goto(url + search);
            await page.waitForFunction(() => document.documentElement.dataset.started === 'yes', { polling: 50 });
            const seen = await page.evaluate(() => window.seen);
            check(seen.some((t) => want.loading.test(t)) && seen.includes(want.spoken),
                `${what}: the loading said ${JSON.stringify(seen.slice(0, 6))}`);
            const turn = await page.evaluate(() => document.getElementById('turn').textContent);
            check(want.turn.test(turn) && want.language(turn), `${what}: the phone's note says "${turn}"`);
            await page.goto(url + search + (search ? '&' : '?') + 'variant=abc');
            await page.waitForFunction(() => !document.getElementById('fault').hidden, { timeout: 5000 }).catch(() => {});
            const fault = await lib.fault(page);
            check(want.fault.test(fault) && fault.includes(want.quoted) && want.language(fault),
                `${what}: a wrong variant says "${fault}"`);
            await page.close();
        }
        // A language the program lacks: the address is refused, and the page's words are Russian whatever the
        // browser's language.
        const page = await browser.newPage();
        await page.evaluateOnNewDocument(() => {
            Object.defineProperty(navigator, 'languages', { get: () => ['en-GB'] });
            Object.defineProperty(navigator, 'language', { get: () => 'en-GB' });
        });
        await page.goto(url + '?lang=de&variant=abc');
        await page.waitForFunction(() => !document.getElementById('fault').hidden, { timeout: 5000 }).catch(() => {});
        const fault = await lib.fault(page);
        check(russianTexts.fault.test(fault), `?lang=de in an English browser says "${fault}"`);
        await page.close();
    },

    // An address the page does not take: a variant that is no number from 0 to 99, by the command line's
    // grammar (digits alone), a parameter it does not know, the variant given twice. The page says so in
    // Russian in place of the window, which it never starts, and repeats at most 20 characters of the address.
    async anAddressItDoesNotTakeSaysSo(browser, url) {
        const long = 'x'.repeat(500);
        const badNumber = (text) => /вариант/.test(text) && /от 0 до 99/.test(text);
        const rows = [
            ...['100', '-1', 'abc', '', '7x', '1e1', '3.0', ' 7', '+5', '٧'].map((value) =>
                ['?variant=' + encodeURIComponent(value), (text) => badNumber(text) && text.includes(`«${value}»`)]),
            ['?variant=' + long, (text) => badNumber(text) && text.includes(`«${'x'.repeat(20)}…»`)],
            ['?variant=1&variant=2', (text) => /дважды/.test(text) && /один раз/.test(text)],
            ['?variant=7&variant=7', (text) => /дважды/.test(text)],
            ['?Variant=7', (text) => /неизвестный параметр/.test(text) && text.includes('«Variant»')],
            ['?variant=7&zoom=200', (text) => /неизвестный параметр/.test(text) && text.includes('«zoom»')],
            ['?' + long + '=1', (text) => /неизвестный параметр/.test(text) && text.includes(`«${'x'.repeat(20)}…»`)],
        ];
        for (const [search, says] of rows) {
            const page = await lib.open(browser, url + search, { timeout: 15000 });
            const text = await lib.fault(page);
            const state = await page.evaluate(() => ({ started: document.documentElement.dataset.started,
                screen: document.getElementById('screen').hidden,
                canvas: !!window.polyobmenScreenRoot()?.querySelector('canvas') }));
            const shown = search.slice(0, 40);
            check(says(text), `${shown}: the page says "${text}"`);
            check(!text.includes('x'.repeat(21)), `${shown}: the page repeats the address at length`);
            check(state.started === undefined && state.screen && !state.canvas,
                `${shown}: the window is there behind the message: ${JSON.stringify(state)}`);
            await page.close();
        }
    },

    // The zip as a pupil gets it, unpacked into a folder with a Cyrillic name: a short note in each language names
    // the single file, which opens from there and runs; the folder's index.html, which cannot load its module from a
    // disk, says in Russian to open that file.
    async theZipsSingleFileOpensFromACyrillicPath(browser) {
        const zip = path.join(buildDir, fs.readdirSync(buildDir).find((f) => /^polyobmen-.*-web\.zip$/.test(f)));
        const where = fs.mkdtempSync(path.join(os.tmpdir(), 'polyobmen-zip-'));
        const folder = path.join(where, 'Домашняя работа', 'Полуобмен');
        try {
            fs.mkdirSync(folder, { recursive: true });
            const flags = execFileSync('python3', ['-c', 'import sys, zipfile\nfor i in zipfile.ZipFile(sys.argv[1]).infolist():\n' +
                '    print(i.filename, i.flag_bits & 0x800)', zip], { encoding: 'utf8' });
            check(/^ПРОЧТИ\.txt 2048$/m.test(flags) && /^polyobmen\.html /m.test(flags),
                'the zip holds no UTF-8 flagged ПРОЧТИ.txt or no polyobmen.html:\n' + flags);
            execFileSync('unzip', ['-q', zip, '-d', folder]);
            const note = fs.readFileSync(path.join(folder, 'ПРОЧТИ.txt'), 'utf8');
            check(/откройте двойным щелчком файл polyobmen\.html/.test(note), 'ПРОЧТИ.txt says ' + note);
            // The note in the program's other languages, each in its own file.
            for (const [name, says, words] of [['README.txt', /double-click the file polyobmen\.html/, /[\u0400-\u04ff]{4}/],
                ['ПРОЧИТАЙ.txt', /відкрийте подвійним клацанням файл polyobmen\.html/, /[ыэъё]/i]]) {
                const text = fs.readFileSync(path.join(folder, name), 'utf8');
                const rest = text.replace('Полуобмен', '');
                check(says.test(text) && !words.test(rest) && !/@VERSION@/.test(text), name + ' says ' + text);
            }
            const single = await lib.open(browser, pathToFileURL(path.join(folder, 'polyobmen.html')).href);
            check(await lib.fault(single) === '', 'the single file shows a fault: ' + await lib.fault(single));
            await lib.press(single, 'F5');
            check((await lib.waitForStep(single, 1).catch(() => '')).includes('Строка 6:'), 'the single file does not step');
            await single.close();
            const index = await lib.open(browser, pathToFileURL(path.join(folder, 'index.html')).href, { timeout: 15000 });
            const text = await lib.fault(index);
            check(text.startsWith('Откройте файл polyobmen.html') && !/fetch|failed|error|wasm/i.test(text),
                'index.html from the disk says ' + text);
            await index.close();
        } finally {
            fs.rmSync(where, { recursive: true, force: true });
        }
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
        // A browser too old for the module (no WebAssembly exceptions) is told so before it downloads it.
        const old = await lib.newPage(browser);
        await old.evaluateOnNewDocument(() => {
            WebAssembly.validate = () => false;
        });
        const asked = [];
        old.on('request', (request) => asked.push(request.url()));
        await old.goto(url);
        await old.waitForFunction(() => !document.getElementById('fault').hidden, { timeout: 10000 }).catch(() => {});
        const told = await lib.fault(old);
        check(/не поддерживает WebAssembly в той версии/.test(told), 'a browser without WebAssembly\'s exceptions is told "' +
            told + '"');
        check(!asked.some((u) => u.endsWith('.wasm')), 'a browser that cannot run the module downloads it');
        await old.close();
    },
};

async function main() {
    const server = await lib.serve(path.join(buildDir, 'site'), top);
    const browser = await lib.chromium();
    try {
        await run.each(tests, (test) => test(browser, server.url));
        // The single file, opened from its path with no server.
        if (run.selected('singleFileOpensFromItsPath'))
            await run.test('singleFileOpensFromItsPath', async () => {
                const page = await lib.open(browser, 'file://' + path.resolve(buildDir, 'polyobmen.html'));
                check(await lib.fault(page) === '', 'the single file shows a fault: ' + await lib.fault(page));
                const violations = await page.evaluate(() => window.violations);
                check(violations.length === 0, 'the policy blocked: ' + violations.join('; '));
                await lib.press(page, 'F5');
                check((await lib.waitForStep(page, 1)).includes('Строка 6:'), 'the single file does not step');
                await page.close();
            });
    } finally {
        await browser.close();
        server.stop();
    }
    run.report('All the page\'s tests passed.');
}
main().catch((e) => {
    console.error(e);
    process.exit(1);
});
