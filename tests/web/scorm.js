// SPDX-License-Identifier: MIT
// The SCORM 1.2 package in a learning system played by scorm-again (tests/web/lms.html), in headless Chromium
// over the DevTools protocol: a lesson traced by keys with right and wrong answers, each judgement committed with
// the score, the interactions and the status; the threshold; the variants the learners' ids give; a second sitting
// that keeps the variant; a system that refuses a value; and the page without a system. Usage: node scorm.js
// BUILD-WEB TOP
'use strict';
const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const lib = require('./lib');

const [buildDir, top] = process.argv.slice(2);
const d = lib.designed(buildDir, top);
const variants = lib.variants(buildDir, top);
const run = lib.checks();
const { check, failures } = run;
const version = fs.readFileSync(path.join(buildDir, 'program/CMakeCache.txt'), 'utf8')
    .match(/^CMAKE_PROJECT_VERSION:STATIC=(.*)$/m)[1];

// The trace tab's table as tests/TestEndToEnd.cpp finds it: cell (row, column) of the form, columns "Шаг",
// "Строка", i, k, A[0] ... A[10], "Экран".
const TraceListingWidth = 274;
const TraceTab = [322, 11];
function traceCell(row, column) {
    const widths = [38, 58, 42, 42, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46, 46];
    let left = d.pageOffset[0] + TraceListingWidth + 4 + 1;
    for (let c = 0; c < column; ++c)
        left += widths[c];
    return [left + 15, d.pageOffset[1] + 24 + 1 + 26 + 24 * row + 11];
}
const column = (name) => name === 'i' ? 2 : name === 'k' ? 3 : 4 + Number(/A\[(\d+)\]/.exec(name)[1]);

// The learning system's folder: the harness page, scorm-again's runtime, and the package unpacked as a system
// unpacks it.
function lmsFolder() {
    const folder = path.join(buildDir, 'lms');
    fs.rmSync(folder, { recursive: true, force: true });
    fs.mkdirSync(path.join(folder, 'package'), { recursive: true });
    for (const f of ['lms.html', 'lms.js'])
        fs.copyFileSync(path.join(top, 'tests/web', f), path.join(folder, f));
    // The runtime's browser build, which sets the global Scorm12API.
    fs.copyFileSync(require.resolve('scorm-again/scorm12'), path.join(folder, 'scorm12.js'));
    execFileSync('unzip', ['-q', path.join(buildDir, `polyobmen-${version}-scorm12.zip`), '-d', path.join(folder, 'package')]);
    return folder;
}

// A sitting: the system's page with the learner's record as `start` says, and the lesson in its frame, started.
// A sitting in a browser context of its own, as a pupil's next sitting is a new visit: nothing that one
// sitting's page kept in the browser reaches the next.
async function sit(browser, url, start) {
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
    await page.goto(url + '/lms.html#' + encodeURIComponent(JSON.stringify(start)));
    const frame = await (await page.waitForSelector('#sco')).contentFrame();
    await frame.waitForFunction(() => document.documentElement.dataset.started === 'yes' ||
        !document.getElementById('fault')?.hidden, { timeout: 60000, polling: 50 });
    page.lesson = frame;
    return page;
}

const record = (page) => page.evaluate(() => window.lms);
// The interactions of a committed record, in the order they were set.
const interactions = (cmi) => Object.values(cmi.interactions || {}).filter((i) => i && typeof i === 'object' && i.id)
    .map((i) => [i.id, i.type, i.student_response, i.correct_responses?.['0']?.pattern ?? i.correct_responses?.[0]?.pattern,
        i.result].join(' '));

async function click(page, x, y) {
    const shot = await lib.screenshot(page);
    const [px, py] = lib.pagePoint(shot, d, x, y);
    await page.mouse.click(px, py);
}

// Types a value into the open row's cell under `name` and takes the step by Return; resolves to the step said.
async function answer(page, step, name, value) {
    const [x, y] = traceCell(step - 1, column(name));
    await click(page, x, y);
    await page.keyboard.type(String(value), { delay: 20 });
    await lib.press(page, 'Enter');
    return lib.waitForStep(page.lesson, step);
}

// The lesson of the tests: two predictions (right), then on the trace tab step 2's A[0] := 0 right, step 3's
// i := 1 answered 5, wrong, step 4's A[1] := 1 right, then the run to its end. `afterEach` sees the record after
// each judgement.
async function traceTheLesson(page, afterEach = async () => {}) {
    await click(page, d.places.za0[0] + 30, d.places.za0[1] + 28);
    for (const value of [5, 6]) {
        await page.keyboard.type(String(value), { delay: 20 });
        await lib.press(page, 'Enter');
    }
    await click(page, ...TraceTab);
    await lib.press(page, 'F5');
    await lib.waitForStep(page.lesson, 1);
    const answers = [[2, 'A[0]', 0, 'step2_A0 numeric 0 0 correct'], [3, 'i', 5, 'step3_i numeric 5 1 wrong'],
        [4, 'A[1]', 1, 'step4_A1 numeric 1 1 correct']];
    for (const [step, name, value, told] of answers) {
        await answer(page, step, name, value);
        await afterEach(step, told);
    }
    for (let n = 5; n <= 92; ++n)
        await lib.press(page, 'PageDown');
    return lib.waitForStep(page.lesson, 92, 30000);
}

const tests = {
    // Every judgement committed with what it judged, the count as the window counts it, the status incomplete
    // until the end and passed at two thirds; the predictions too; the session's time; the finish on leaving.
    async aTracedLessonIsReportedJudgementByJudgement(browser, url) {
        const page = await sit(browser, url, { cmi: { core: { student_id: '1001', student_name: 'Петрова, Анна',
            entry: 'ab-initio' }, launch_data: 'variant=0' } });
        check((await record(page)).initialized === 1, 'the lesson did not initialize the system once');
        let right = 0;
        await traceTheLesson(page, async (step, told) => {
            right += told.endsWith('correct');
            const { commits } = await record(page);
            const last = commits[commits.length - 1];
            check(last && interactions(last).includes(told), `step ${step}: the last commit has no "${told}": ` +
                JSON.stringify(last && interactions(last)));
            check(last && last.core.score.raw === String(right) && last.core.score.max === String(step - 1) &&
                last.core.score.min === '0', `step ${step}: committed score ${JSON.stringify(last?.core.score)}`);
            check(last && last.core.lesson_status === 'incomplete', `step ${step}: status ${last?.core.lesson_status}`);
        });
        const { commits } = await record(page);
        const end = commits[commits.length - 1];
        check(end.core.lesson_status === 'passed', 'at the end of the run, 2 of 3 with two thirds to pass: ' +
            end.core.lesson_status);
        check(end.core.score.raw === '2' && end.core.score.max === '3', 'the end scores ' + JSON.stringify(end.core.score));
        const told = interactions(end);
        const want = ['step2_A0 numeric 0 0 correct', 'step3_i numeric 5 1 wrong', 'step4_A1 numeric 1 1 correct',
            'final_A0 numeric 5 5 correct', 'final_A1 numeric 6 6 correct'];
        check(JSON.stringify(told) === JSON.stringify(want), 'the interactions are ' + JSON.stringify(told));
        check(end.core.lesson_location === '92', 'the location is ' + end.core.lesson_location);
        check(JSON.parse(end.suspend_data || '{}').variant === 0, 'suspend_data is ' + end.suspend_data);
        check(/^\d{2,4}:\d\d:\d\d(\.\d\d?)?$/.test(end.core.session_time) && !/^0+:00:00(\.00?)?$/.test(end.core.session_time),
            'the session time is ' + end.core.session_time);

        // The name beside the variant: the task line differs from the one a page without a system shows.
        const named = lib.crop(lib.formIn(await lib.screenshot(page), d), 0, 0, d.form[0], 26);
        const plain = await lib.open(browser, url + '/package/index.html');
        const unnamed = lib.crop(lib.formIn(await lib.screenshot(plain), d), 0, 0, d.form[0], 26);
        check(lib.difference(named, unnamed).pixels > 100, 'the task line shows no name');
        await plain.close();

        // Leaving the lesson finishes the sitting, once, with the time.
        await page.evaluate(() => { document.getElementById('sco').src = 'about:blank'; });
        await page.waitForFunction(() => window.lms.finished > 0, { timeout: 10000 }).catch(() => {});
        const after = await record(page);
        check(after.finished === 1, `the system was finished ${after.finished} times`);
        check(after.final && after.final.core.lesson_status === 'passed' && after.final.core.exit === 'suspend',
            'the finished record: ' + JSON.stringify(after.final?.core));
        check(!page.log.some((l) => /pageerror/.test(l)), 'errors on the console: ' + page.log.join(' | '));
        await page.close();
    },

    // The same answers against the system's mastery score of 80 fail; the teacher's threshold in the launch
    // data stands before it.
    async theThresholdIsTheSystemsOrTheTeachers(browser, url) {
        for (const [data, mastery, want] of [['variant=0', '80', 'failed'], ['variant=0&threshold=60', '80', 'passed']]) {
            const page = await sit(browser, url, { cmi: { core: { student_id: '7', student_name: 'Иванов, Иван' },
                launch_data: data, student_data: { mastery_score: mastery } } });
            await traceTheLesson(page);
            const { commits } = await record(page);
            const status = commits[commits.length - 1].core.lesson_status;
            check(status === want, `${data}, mastery ${mastery}: ${status}, not ${want}`);
            await page.close();
        }
    },

    // A learner's id gives a variant, the same every time; the next id in a class list another; the teacher's
    // fixed one, in the launch data or the launch address, stands before it. The window runs the variant told.
    async learnersGetTheirOwnVariantsAndTheTeachersFixedOne(browser, url) {
        const seen = {};
        for (const [id, data, launch, fixed] of [['1001', '', '', undefined], ['1002', '', '', undefined],
            ['1001', '', '', undefined], ['ivanova.a', '', '', undefined], ['petrov.b', '', '', undefined],
            ['1001', 'variant=7', '', 7], ['1001', '', 'package/index.html?variant=42', 42]]) {
            const page = await sit(browser, url, { cmi: { core: { student_id: id, student_name: 'Ученик, Один' },
                launch_data: data }, launch: launch || undefined });
            await click(page, d.places.za0[0] + 30, d.places.za0[1] + 28);
            await lib.press(page, 'F5');
            await lib.press(page, 'PageDown');
            const said = await lib.waitForStep(page.lesson, 2).catch(() => '');
            const { commits } = await record(page);
            const variant = JSON.parse(commits[commits.length - 1]?.suspend_data || '{}').variant;
            const key = id + ' ' + data + ' ' + launch;
            if (fixed !== undefined)
                check(variant === fixed, `${key}: variant ${variant}, not the fixed ${fixed}`);
            else
                seen[id] = seen[id] === undefined || seen[id] === variant ? variant : NaN;
            if (check(Number.isInteger(variant), `${key}: no variant told`)) {
                const want = `Шаг 2 из ${variants[variant].steps}. Строка 7: ${variants[variant].listing[6].trim()}`;
                check(said.startsWith(want), `${key}: step 2 says "${said}", variant ${variant} would say "${want}…"`);
            }
            await page.close();
        }
        check(Number.isInteger(seen['1001']), 'id 1001 got different variants in two sittings');
        check(seen['1001'] !== seen['1002'], `ids 1001 and 1002 share variant ${seen['1001']}`);
        check(seen['ivanova.a'] !== seen['petrov.b'], 'two names share a variant');
        check(!Object.values(seen).includes(0), 'a learner got variant 0, the README\'s own');
    },

    // A second sitting starts from the record the first one left: the same variant, though the teacher has
    // fixed another since.
    async aSecondSittingKeepsTheVariant(browser, url) {
        const first = await sit(browser, url, { cmi: { core: { student_id: '1234', student_name: 'Сидоров, Пётр' } } });
        await click(first, d.places.za0[0] + 30, d.places.za0[1] + 28);
        await lib.press(first, 'F5');
        await lib.waitForStep(first.lesson, 1);
        await first.evaluate(() => { document.getElementById('sco').src = 'about:blank'; });
        await first.waitForFunction(() => window.lms.finished > 0, { timeout: 10000 });
        const kept = (await record(first)).final;
        await first.close();
        const variant = JSON.parse(kept.suspend_data || '{}').variant;
        check(Number.isInteger(variant) && variant !== 7, 'the first sitting kept ' + kept.suspend_data);
        const second = await sit(browser, url, { cmi: { core: { student_id: '1234', student_name: 'Сидоров, Пётр',
            entry: 'resume', lesson_location: kept.core.lesson_location, lesson_status: kept.core.lesson_status },
        suspend_data: kept.suspend_data, launch_data: 'variant=7' } });
        // The lesson comes back at step 1 by hand, with the focus on Next, as the keys that led to it left it:
        // the remote's PageDown goes on.
        await click(second, d.places.za0[0] + 30, d.places.za0[1] + 28);
        await lib.press(second, 'PageDown');
        const said = await lib.waitForStep(second.lesson, 2).catch(() => '');
        check(said.includes(`Строка 7: ${variants[variant].listing[6].trim()}`),
            `the second sitting runs "${said}", not variant ${variant}`);
        await second.close();
    },

    // A lesson left in the middle of a run comes back in the next sitting at its step, with its count and its
    // judgements: a step judged before judges nothing when it is taken again, and nothing is told twice.
    async aResumedLessonKeepsItsStepCountAndJudgements(browser, url) {
        const first = await sit(browser, url, { cmi: { core: { student_id: '77', student_name: 'Орлова, Вера' },
            launch_data: 'variant=0' } });
        await click(first, ...TraceTab);
        await lib.press(first, 'F5');
        await lib.waitForStep(first.lesson, 1);
        await answer(first, 2, 'A[0]', 0);
        await answer(first, 3, 'i', 5);
        for (let n = 4; n <= 10; ++n)
            await lib.press(first, 'PageDown');
        await lib.waitForStep(first.lesson, 10);
        await first.evaluate(() => { document.getElementById('sco').src = 'about:blank'; });
        await first.waitForFunction(() => window.lms.finished > 0, { timeout: 10000 });
        const kept = (await record(first)).final;
        await first.close();
        check(kept.suspend_data.length <= 4096, `suspend_data is ${kept.suspend_data.length} characters, over 4096`);
        check(kept.core.lesson_location === '10', 'the first sitting left the location ' + kept.core.lesson_location);

        const second = await sit(browser, url, { cmi: { core: { student_id: '77', student_name: 'Орлова, Вера',
            entry: 'resume', lesson_location: kept.core.lesson_location, lesson_status: kept.core.lesson_status,
            score: kept.core.score }, suspend_data: kept.suspend_data, launch_data: 'variant=0',
        interactions: kept.interactions } });
        await click(second, ...TraceTab);
        // Back to step 2: the row of step 3, judged in the first sitting, takes no new answer, and Next judges
        // nothing again.
        for (let n = 9; n >= 2; --n)
            await lib.press(second, 'PageUp');
        const back = await lib.waitForStep(second.lesson, 2).catch(() => '');
        check(back !== '', 'the resumed lesson did not go back to step 2: ' + await lib.live(second.lesson));
        await answer(second, 3, 'i', 1).catch(() => '');
        await lib.press(second, 'PageDown');
        await lib.waitForStep(second.lesson, 4).catch(() => '');
        const { commits, sets } = await record(second);
        const last = commits[commits.length - 1] || { core: { score: {} } };
        check(last.core.score.raw === '1' && last.core.score.max === '2',
            'after the second sitting the score is ' + JSON.stringify(last.core.score));
        const told = sets.filter(([element]) => /^cmi\.interactions\.\d+\.id$/.test(element)).map(([, value]) => value);
        check(told.length === 0, 'the second sitting told again ' + JSON.stringify(told));
        check(JSON.parse(last.suspend_data || '{}').variant === 0, 'the second sitting runs ' + last.suspend_data);
        await second.close();
    },

    // A system that refuses a value: the pupil is told once, in Russian, and the lesson goes on, judging.
    async aRefusedValueIsToldOnceAndTheLessonGoesOn(browser, url) {
        const page = await sit(browser, url, { cmi: { core: { student_id: '5' } }, refuse: 'cmi.core.score.raw' });
        await click(page, ...TraceTab);
        await lib.press(page, 'F5');
        await lib.waitForStep(page.lesson, 1);
        await answer(page, 2, 'A[0]', 0);
        await answer(page, 3, 'i', 1);
        const said = await lib.press(page, 'PageDown').then(() => lib.waitForStep(page.lesson, 4).catch(() => ''));
        check(said !== '', 'the lesson stopped after the refusal');
        const messages = await page.lesson.evaluate(() => [...document.querySelectorAll('#lms-message')].map((m) => m.textContent));
        check(messages.length === 1 && /Система обучения не принимает/.test(messages[0]),
            'the pupil is told ' + JSON.stringify(messages));
        const { commits } = await record(page);
        check(interactions(commits[commits.length - 1]).length === 2, 'the judgements after the refusal were lost');
        await page.close();
    },

    // The system's language for the pupil, where the program has it, chooses the lesson's and its messages', unless
    // the address names one; one the program lacks leaves the browser's (here Russian).
    async theSystemsLanguageForThePupilChoosesTheLessons(browser, url) {
        for (const [preference, launch, step, message] of [
            ['uk', '', 'Крок 1 з ', /^Система навчання не приймає результати уроку .*Клацніть тут/],
            ['en-GB', '', 'Step 1 of ', /^The learning system is not accepting the lesson’s results .*Click here/],
            ['uk', '?lang=en', 'Step 1 of ', /^The learning system is not accepting/],
            ['de', '', 'Шаг 1 из ', /^Система обучения не принимает результаты урока/]]) {
            const what = `a preference of "${preference}"${launch ? ' and ' + launch : ''}`;
            const page = await sit(browser, url, { cmi: { core: { student_id: '5' },
                student_preference: { language: preference } }, refuse: 'cmi.core.lesson_status',
                launch: 'package/index.html' + launch });
            let said = '';
            for (let tries = 0; tries < 5 && !said.startsWith(step); ++tries) {
                await lib.press(page, 'F5');
                said = await page.lesson.waitForFunction((step) => document.getElementById('live').textContent
                    .startsWith(step), { timeout: 2000, polling: 50 }, step).then(() => lib.live(page.lesson))
                    .catch(() => lib.live(page.lesson));
            }
            check(said.startsWith(step), `${what}: step 1 says "${said}"`);
            const messages = await page.lesson.evaluate(() => [...document.querySelectorAll('#lms-message')]
                .map((m) => m.textContent));
            check(messages.length === 1 && message.test(messages[0]), `${what}: the pupil is told ${JSON.stringify(messages)}`);
            await page.close();
        }
    },

    // The package's page opened by itself, with no system round it, is the page as ever: variant 0, nothing told.
    async withoutASystemThePageIsAsEver(browser, url) {
        const page = await lib.open(browser, url + '/package/index.html');
        check(await page.evaluate(() => window.polyobmenLesson === undefined), 'the page found a system');
        await lib.press(page, 'F5');
        await lib.press(page, 'PageDown');
        const said = await lib.waitForStep(page, 2);
        check(said.startsWith(`Шаг 2 из ${variants[0].steps}. Строка 7: ${variants[0].listing[6].trim()}`),
            'without a system step 2 says ' + said);
        check(await page.evaluate(() => !document.getElementById('lms-message')), 'a message without a system');
        await page.close();
    },
};

async function main() {
    const only = process.env.POLYOBMEN_WEB_TESTS ? process.env.POLYOBMEN_WEB_TESTS.split(',') : null;
    const server = await lib.serve(lmsFolder(), top);
    const url = server.url.replace(/\/$/, '');
    const browser = await lib.chromium();
    try {
        for (const [name, test] of Object.entries(tests)) {
            if (only && !only.includes(name))
                continue;
            run.current = name;
            const t0 = Date.now();
            const before = failures.length;
            try {
                await test(browser, url);
            } catch (e) {
                check(false, 'threw ' + (e.stack || e));
            }
            console.log(`${failures.length === before ? 'PASS' : 'FAIL'} ${name} (${Date.now() - t0} ms)`);
        }
    } finally {
        await browser.close();
        server.stop();
    }
    if (failures.length) {
        console.log(`${failures.length} failure(s):\n` + failures.join('\n'));
        process.exit(1);
    }
    console.log('All the package\'s tests passed.');
}
main().catch((e) => {
    console.error(e);
    process.exit(1);
});
