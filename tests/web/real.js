// SPDX-License-Identifier: MIT
// The page in real Chromium and Firefox windows on a private Xvfb, driven by real key events from xdotool as a
// learner's keyboard drives it: every key of the key table (P on the Russian layout too), F5 never reloading the
// page, Ctrl+P never printing it, the live region after a step, and the single file opened from its path. The
// browsers are launched by the DevTools or WebDriver BiDi protocol only to read the page (its live region, pictures
// of it); no key goes that way. A failure names whose it is: the page's (what it shows, says, or breaches of its
// content security policy by its own code), or the driver's, where the protocol or the code the driver puts into the
// page fails before the page is judged.
// Usage: node real.js BUILD-WEB TOP [chromium|firefox ...]; POLYOBMEN_FIREFOX names another Firefox to run.
'use strict';
const { spawn, execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');
const lib = require('./lib');

const [buildDir, top, ...which] = process.argv.slice(2);
const d = lib.designed(buildDir, top);
const run = lib.checks();
const { check, failures } = run;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function startXvfb() {
    const work = fs.mkdtempSync(path.join(os.tmpdir(), 'polyobmen-xvfb-'));
    const fd = fs.openSync(path.join(work, 'display'), 'w');
    const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1400x1000x24', '-nolisten', 'tcp'],
        { stdio: ['ignore', 'ignore', 'ignore', fd] });
    for (let i = 0; i < 200; ++i) {
        const text = fs.readFileSync(path.join(work, 'display'), 'utf8').trim();
        if (text)
            return { display: ':' + text, stop: () => { xvfb.kill(); fs.rmSync(work, { recursive: true, force: true }); } };
        execFileSync('sleep', ['0.05']);
    }
    throw new Error('Xvfb did not start');
}

const xdotool = (...args) => execFileSync('xdotool', args, { encoding: 'utf8' }).trim();

async function launch(name) {
    const common = { headless: false, defaultViewport: null, protocolTimeout: 120000 };
    if (name === 'chromium')
        return puppeteer.launch({ ...common, executablePath: '/usr/bin/chromium',
            userDataDir: fs.mkdtempSync(path.join(os.tmpdir(), 'polyobmen-chromium-')),
            args: ['--lang=ru', '--accept-lang=ru', '--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
                '--disable-default-apps', '--window-position=0,0', '--window-size=1300,900', '--password-store=basic'] });
    return puppeteer.launch({ ...common, browser: 'firefox', executablePath: process.env.POLYOBMEN_FIREFOX || '/usr/bin/firefox-esr',
        args: ['-width', '1300', '-height', '900'],
        extraPrefsFirefox: { 'intl.accept_languages': 'ru', 'browser.shell.checkDefaultBrowser': false,
            'full-screen-api.transition-duration.enter': '0 0', 'full-screen-api.transition-duration.leave': '0 0',
            'full-screen-api.warning.timeout': 0 } });
}

// Where the page's form is on the X screen: the page's own origin on the screen, and the form centred in it.
async function formOnScreen(page) {
    return page.evaluate((w, h) => ({
        x: Math.round(window.mozInnerScreenX ?? (window.screenX + (window.outerWidth - window.innerWidth) / 2)) +
            Math.floor((window.innerWidth - w) / 2),
        y: Math.round(window.mozInnerScreenY ?? (window.screenY + window.outerHeight - window.innerHeight)) +
            Math.floor((window.innerHeight - h) / 2),
    }), d.form[0], d.form[1]);
}

// The step the live region names, 0 when it names none.
async function step(page) {
    const m = /^Шаг (\d+) из 92/.exec(await lib.live(page));
    return m ? Number(m[1]) : 0;
}
// Every wait of the test is asked from here, one plain evaluation at a time. The driver's own waits
// (waitForFunction) build their function in the page from its text, by Function(), which Firefox ESR 140 holds to
// the page's policy, and the page's policy allows no eval: such a wait fails in the driver, before the page is read.
async function waitFor(page, condition, timeout = 5000) {
    const end = Date.now() + timeout;
    for (;;) {
        if (await condition())
            return true;
        if (Date.now() > end)
            return false;
        await sleep(50);
    }
}
// A fault of the driver, said as such: the test cannot read the page, which is not the page's fault. A fault of
// the page that leaves nothing to test in it.
class DriverFault extends Error {}
class PageFault extends Error {}

// The program's first frame, or the page's word that it failed.
async function started(page, what) {
    if (!await waitFor(page, () => page.evaluate(() => document.documentElement.dataset.started === 'yes' ||
        !document.getElementById('fault').hidden), 90000))
        throw new PageFault(`${what} did not start within 90 s`);
    const fault = await lib.fault(page);
    if (fault !== '')
        throw new PageFault(`${what} shows a fault: ${fault}`);
}

// Every breach of the page's policy since its document loaded, as the document reports it to a listener that the
// driver adds before the page's own scripts run; the driver's evaluations make none, so each one is the page's.
function watchPolicy(page) {
    return page.evaluateOnNewDocument(() => {
        window.polyobmenBreaches = [];
        document.addEventListener('securitypolicyviolation', (e) => window.polyobmenBreaches.push(
            `${e.violatedDirective} blocked ${e.blockedURI || 'inline'} at ${e.sourceFile}:${e.lineNumber}`));
    });
}
async function policyKept(page, what) {
    const breaches = await page.evaluate(() => window.polyobmenBreaches ?? null);
    if (breaches === null)
        throw new DriverFault(`the script that records ${what}'s breaches of its policy did not run in it`);
    check(breaches.length === 0, `${what}'s own code breached its content security policy: ${breaches.join('; ')}`);
}

// Whose an exception is. The driver's: its protocol's errors and its own code in the page (pptr:internal), as
// Firefox ESR 140's "EvalError: call to Function() blocked by CSP". The page's: an exception in the test's own
// reading of the page (a frame "evaluate at" the test's line), where the page lacks what it is read by.
function blame(e) {
    const text = String(e?.stack || e);
    if (e instanceof PageFault)
        return e.message;
    if (e instanceof DriverFault)
        return 'driver: ' + text;
    if (/^Command failed: |ENOENT/.test(e?.message ?? ''))
        return 'the X tools (xdotool, setxkbmap) failed: ' + text;
    if (/pptr:evaluate|\(evaluate at /.test(text) && !/pptr:internal/.test(text))
        return 'the page is not as the test reads it: ' + text;
    return 'driver: its own code or protocol failed before the page was judged: ' + text;
}

// The yellow bar's height on the page: the code view's row at the window's zoom.
async function barHeight(page) {
    const image = await lib.screenshot(page);
    let first = -1, last = -1;
    for (let y = 0; y < image.height; ++y) {
        let row = 0;
        for (let x = 0; x < image.width; x += 2)
            if (lib.rgb(image, x, y) === lib.Yellow)
                ++row;
        if (row > 100) {
            if (first < 0)
                first = y;
            last = y;
        }
    }
    return first < 0 ? 0 : last - first + 1;
}

async function keyTable(page, name) {
    const key = async (k, expectStep, what) => {
        xdotool('key', '--clearmodifiers', k);
        if (expectStep !== undefined)
            check(await waitFor(page, async () => await step(page) === expectStep),
                `${what}: expected step ${expectStep}, the page says "${await lib.live(page)}"`);
    };
    await page.evaluate(() => { window.notReloaded = true; });
    await key('F5', 1, 'F5 starts');
    await key('Next', 2, 'PageDown');
    await key('Right', 3, '→');
    await key('F7', 4, 'F7');
    await key('F8', 5, 'F8');
    await key('Prior', 4, 'PageUp');
    await key('Left', 3, '←');
    await key('Home', 1, 'Home');
    await key('space', 2, 'Space presses the focused Next');
    await key('Return', 3, 'Return presses the focused Next');
    await key('KP_Enter', 4, 'Enter presses the focused Next');
    // F5 while a run goes on: Start is disabled, so nothing at all, and the browser does not reload.
    xdotool('key', 'F5');
    xdotool('key', 'shift+F5');
    await sleep(1500);
    check(await page.evaluate(() => window.notReloaded === true).catch(() => false), 'F5 reloaded the page');
    check(await step(page) === 4, 'F5 during a run changed the step: ' + await lib.live(page));
    await key('Escape');
    check(await waitFor(page, async () => !(await lib.live(page)).startsWith('Шаг 4 ')), 'Esc did not stop: ' + await lib.live(page));
    await key('shift+F5', 1, 'Shift+F5 starts');
    await key('ctrl+F2');
    check(await waitFor(page, async () => !(await lib.live(page)).startsWith('Шаг 1 ')), 'Ctrl+F2 did not stop');
    await key('F9', 1, 'F9 runs automatically');
    check(await waitFor(page, async () => await step(page) >= 2, 4000), 'Auto does not go on');
    await key('p');
    const paused = await step(page);
    await sleep(2200);
    check(await step(page) === paused, `P did not pause: step ${paused}, then ${await step(page)}`);
    await key('Pause');
    check(await waitFor(page, async () => await step(page) > paused, 4000), 'Pause did not go on');
    // On the Russian layout the P key types "з" and pauses all the same, by its place: xdotool presses it by its
    // keycode, as the layout has no "p" to name it by.
    execFileSync('setxkbmap', ['-layout', 'ru']);
    try {
        await sleep(300);
        xdotool('key', '--clearmodifiers', '33');
        const pausedRu = await step(page);
        await sleep(2200);
        check(await step(page) === pausedRu,
            `P on the Russian layout did not pause: step ${pausedRu}, then ${await step(page)}`);
    } finally {
        execFileSync('setxkbmap', ['-layout', 'us']);
    }
    await key('Escape');
    await sleep(500);
    // The zoom keys: the program's, never the browser's, on the US and the Russian layout alike. They go by
    // keycode, the key's place (19 is 0, 20 is -/_, 21 is =/+): on the main keys a plus is Shift and the =/+
    // key, which the browser gives the page as Ctrl+Shift+"+" and zooms itself by where the page lets it.
    await key('F5', 1, 'F5 starts again');
    const h100 = await barHeight(page);
    check(h100 === 29, `the bar is ${h100} pixels high at 100 %`);
    const zoomKeys = [
        ['ctrl+20', 26, 'Ctrl+Minus'],
        ['ctrl+shift+20', 22, 'Ctrl+Shift+Minus'],
        ['ctrl+21', 26, 'Ctrl+='],
        ['ctrl+shift+21', 29, 'Ctrl+Plus (Ctrl+Shift+=)'],
        ['ctrl+KP_Subtract', 26, 'Ctrl and the keypad minus'],
        ['ctrl+KP_Add', 29, 'Ctrl and the keypad plus'],
        ['ctrl+20', 26, 'Ctrl+Minus'],
        ['ctrl+19', 29, 'Ctrl+0'],
        ['ctrl+20', 26, 'Ctrl+Minus'],
        ['ctrl+shift+19', 29, 'Ctrl+Shift+0'],
    ];
    for (const layout of ['us', 'ru']) {
        execFileSync('setxkbmap', ['-layout', layout]);
        await sleep(300);
        const heights = [];
        for (const [k, height, what] of zoomKeys) {
            xdotool('key', '--clearmodifiers', k);
            const ok = await waitFor(page, async () => await barHeight(page) === height, 1500);
            heights.push(await barHeight(page));
            check(ok, `${what} on the ${layout} layout: the bar is ${heights.at(-1)} pixels high, not ${height}`);
            check(await page.evaluate(() => window.devicePixelRatio) === 1,
                `${what} on the ${layout} layout changed the browser's own zoom`);
            if (!ok)
                break;
        }
        console.log(`  ${name}, ${layout} layout: the bar is ${heights.join(', ')} pixels high after the zoom keys`);
    }
    execFileSync('setxkbmap', ['-layout', 'us']);
    // F11: the projector view in the browser's full-screen mode, and back.
    xdotool('key', 'F11');
    check(await waitFor(page, async () => await barHeight(page) > 29, 5000), 'F11 did not enlarge the window');
    const full = await page.evaluate(() => !!document.fullscreenElement);
    console.log(`  ${name}: F11 ${full ? 'entered' : 'did not enter'} the browser's full-screen mode`);
    xdotool('key', 'F11');
    check(await waitFor(page, async () => await barHeight(page) === 29, 5000), 'F11 did not come back');
    check(await page.evaluate(() => window.notReloaded === true).catch(() => false), 'the page was reloaded');
    // Ctrl+P: the window's sheets dialog, never the browser's printing. The dialog is modal: PageDown does not
    // step behind it, and Esc closes it without stopping the run, which PageDown then steps again.
    await page.evaluate(() => { window.printing = false; window.addEventListener('beforeprint', () => { window.printing = true; }); });
    await key('ctrl+p');
    await sleep(800);
    await key('Next');
    await sleep(800);
    check(await step(page) === 1, 'PageDown stepped behind the sheets dialog: ' + await lib.live(page));
    await key('Escape');
    await sleep(500);
    await key('Next', 2, 'PageDown after the sheets dialog');
    check(await page.evaluate(() => window.printing === false).catch(() => false), 'Ctrl+P printed the page');
    await key('Home', 1, 'Home back to step 1');
}

async function main() {
    const x = startXvfb();
    process.env.DISPLAY = x.display;
    const server = await lib.serve(path.join(buildDir, 'site'), top);
    try {
        for (const name of which.length ? which : ['chromium', 'firefox']) {
            run.current = name;
            const t0 = Date.now();
            const before = failures.length;
            let browser;
            try {
                browser = await launch(name);
                const page = (await browser.pages())[0] || await browser.newPage();
                // The page asks before it leaves a run under way: the tests' navigations say yes.
                const dialogs = [];
                page.on('dialog', (dialog) => {
                    dialogs.push(dialog.type());
                    dialog.accept().catch(() => {});
                });
                await watchPolicy(page);
                await page.goto(server.url);
                await started(page, 'the page');
                // A click on the window's grey, as a learner gives the page the keyboard.
                const at = await formOnScreen(page);
                xdotool('mousemove', String(at.x + 700), String(at.y + 40), 'click', '1');
                await sleep(300);
                await keyTable(page, name);
                const said = await lib.live(page);
                check(/^Шаг 1 из 92\. Строка 6: for i := 0 to 10 do; записано i = 0/.test(said),
                    'the live region after a step says ' + said);
                await policyKept(page, 'the page');
                // A reload in the middle of a run asks first and brings the run back at its step: Next goes on.
                xdotool('key', 'Next', 'Next');
                check(await waitFor(page, async () => await step(page) === 3), 'no step 3 before the reload');
                await page.reload();
                await started(page, 'the reloaded page');
                check(dialogs.includes('beforeunload'), 'the reload was not asked about: ' + JSON.stringify(dialogs));
                const back = await formOnScreen(page);
                xdotool('mousemove', String(back.x + 700), String(back.y + 40), 'click', '1');
                await sleep(300);
                xdotool('key', 'Next');
                check(await waitFor(page, async () => await step(page) === 4),
                    'after the reload Next does not go on to step 4: ' + await lib.live(page));
                await policyKept(page, 'the reloaded page');
                // The single file, from its path.
                await page.goto('file://' + path.resolve(buildDir, 'polyobmen.html'));
                await started(page, 'the single file');
                const at2 = await formOnScreen(page);
                xdotool('mousemove', String(at2.x + 700), String(at2.y + 40), 'click', '1');
                await sleep(300);
                xdotool('key', 'F5');
                check(await waitFor(page, async () => await step(page) === 1), 'the single file does not start by F5');
                await policyKept(page, 'the single file');
            } catch (e) {
                check(false, blame(e));
            } finally {
                await browser?.close().catch(() => {});
            }
            console.log(`${failures.length === before ? 'PASS' : 'FAIL'} ${name}, real key events (${Date.now() - t0} ms)`);
        }
    } finally {
        server.stop();
        x.stop();
    }
    if (failures.length) {
        console.log(`${failures.length} failure(s):\n` + failures.join('\n'));
        process.exit(1);
    }
}
main().catch((e) => {
    console.error(e);
    process.exit(1);
});
