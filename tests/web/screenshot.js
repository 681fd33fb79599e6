// SPDX-License-Identifier: MIT
// Makes docs/web.png: the page in headless Chromium at 1280 x 800, in the middle of a run (step 50, the first
// swap), as docs/screenshot.png shows the desktop window. Usage: node screenshot.js BUILD-WEB TOP FILE
'use strict';
const path = require('path');
const lib = require('./lib');

(async () => {
    const [buildDir, top, file] = process.argv.slice(2);
    const server = await lib.serve(path.join(buildDir, 'site'), top);
    const browser = await lib.chromium();
    try {
        const page = await lib.open(browser, server.url);
        await lib.press(page, 'PageDown', 50);
        await lib.waitForStep(page, 50);
        lib.writePng(file, await lib.screenshot(page));
        console.log('wrote ' + file);
    } finally {
        await browser.close();
        server.stop();
    }
})().catch((e) => {
    console.error(e);
    process.exit(1);
});
