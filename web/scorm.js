// SPDX-License-Identifier: MIT
// The lesson in a school's learning system (SCORM 1.2): finds the system's API in a window round the page, takes
// from it the pupil's name and the variant, and tells it, from the program's reports, the score, each judged
// answer, the lesson's status and where the pupil stands. Without a system the page runs as it always does.
// The page's script (page.js) reads window.polyobmenLesson before it starts the program.
'use strict';
(function () {
    // How far up the chain of parents the standard search goes: a learning system nests its player a few
    // frames deep, never seven.
    const SearchDepth = 7;
    // The share of first answers right that passes, unless the system or the teacher sets another.
    const DefaultThreshold = 2 / 3;
    // The most of cmi.suspend_data that SCORM 1.2 asks a system to keep.
    const SuspendLimit = 4096;

    // The API in `win` or the nearest of its parents; a frame of another origin on the way ends the search.
    function searchUp(win) {
        try {
            for (let depth = 0; win && depth <= SearchDepth; ++depth) {
                if (win.API && typeof win.API.LMSInitialize === 'function')
                    return win.API;
                if (!win.parent || win.parent === win)
                    break;
                win = win.parent;
            }
        } catch (e) {
            // A window of another origin: no API the page may use.
        }
        return null;
    }

    function findApi() {
        let api = searchUp(window);
        try {
            if (!api && window.opener)
                api = searchUp(window.opener);
        } catch (e) {
            api = null;
        }
        return api;
    }

    // "Фамилия, Имя", as SCORM 1.2 gives the name, turned as a pupil is addressed: "Имя Фамилия".
    function shownName(name) {
        const parts = String(name || '').split(',').map((p) => p.trim()).filter((p) => p !== '');
        return parts.length === 2 ? parts[1] + ' ' + parts[0] : parts.join(' ');
    }

    // A pupil's variant, 1 to 99, from the system's id for the pupil: the same id always gives the same. A
    // number (as Moodle's user ids, given in the order pupils are enrolled) gives the next variant to the next
    // number, and the program's neighbouring variants share nothing of their answers; any other id is hashed
    // (FNV-1a). Variant 0, the designed program, is the README's own example, and is given to nobody.
    function variantOfLearner(id) {
        const text = String(id || '').trim();
        if (/^[0-9]{1,15}$/.test(text))
            return 1 + Number(text) % 99;
        let hash = 0x811c9dc5;
        for (const byte of new TextEncoder().encode(text)) {
            hash ^= byte;
            hash = Math.imul(hash, 0x01000193) >>> 0;
        }
        return 1 + hash % 99;
    }

    // The teacher's parameters, as the system passes them in cmi.launch_data: "variant=7", "threshold=0.8"
    // (or 80, in per cent), joined by "&" or ";".
    function launchParameters(text) {
        const found = {};
        for (const part of String(text || '').split(/[&;,\s]+/)) {
            const [name, value] = part.split('=');
            if (name && value !== undefined)
                found[name.trim().toLowerCase()] = value.trim();
        }
        return found;
    }

    // A share from "0.8", "80" or "80%"; undefined for anything else.
    function share(text) {
        const value = Number(String(text || '').replace(',', '.').replace(/%$/, ''));
        if (String(text || '').trim() === '' || !Number.isFinite(value) || value < 0 || value > 100)
            return undefined;
        return value > 1 ? value / 100 : value;
    }

    // N of M as a score in per cent, to two decimals: 2 of 3 is 66.67.
    function percent(n, m) {
        return Math.round(10000 * n / m) / 100;
    }

    // A time span as SCORM 1.2 writes it, HHHH:MM:SS.SS.
    function timespan(ms) {
        const hundredths = Math.floor(ms / 10);
        const s = Math.floor(hundredths / 100), h = Math.floor(s / 3600), m = Math.floor(s / 60) % 60;
        const pad = (n, w) => String(n).padStart(w, '0');
        return pad(Math.min(h, 9999), 4) + ':' + pad(m, 2) + ':' + pad(s % 60, 2) + '.' + pad(hundredths % 100, 2);
    }

    // The pupil's language, as the program takes it: the address's "lang" (Russian for one the program lacks),
    // else the system's preference for the pupil, once read, else the browser's first language, else Russian.
    const Languages = ['ru', 'en', 'uk'];
    const primary = (tag) => String(tag || '').trim().split(/[-_]/)[0].toLowerCase();
    const asked = new URLSearchParams(location.search).getAll('lang');
    let preferred = '';
    function language() {
        if (asked.length)
            return asked.length === 1 && Languages.includes(asked[0]) ? asked[0] : 'ru';
        if (preferred)
            return preferred;
        return (navigator.languages || [navigator.language]).map(primary).find((l) => Languages.includes(l)) || 'ru';
    }
    const messages = {
        ru: {
            refused: (what) => 'Система обучения не принимает результаты урока (' + what + '). Урок продолжается: ' +
                'всё, что вы ввели, остаётся в окне программы. Если так и будет, сообщите учителю.',
            close: ' Щёлкните здесь, чтобы закрыть сообщение.',
            error: (code) => 'ошибка ' + code,
            restoreRefused: (why) => 'Урок не удалось продолжить с того места, где вы остановились (' + why +
                '), и он начат заново. Всё, что вы сделаете теперь, система обучения получит.',
            tooLong: 'Урок стал слишком большим, чтобы система обучения сохранила его до следующего раза: закончите ' +
                'его сейчас. Ответы и счёт система уже получила.',
        },
        en: {
            refused: (what) => 'The learning system is not accepting the lesson’s results (' + what + '). The ' +
                'lesson goes on: everything you have entered stays in the program’s window. If this keeps ' +
                'happening, tell your teacher.',
            close: ' Click here to close this message.',
            error: (code) => 'error ' + code,
            restoreRefused: (why) => 'The lesson could not continue from where you stopped (' + why + '), so it ' +
                'has started again. The learning system will get everything you do from now on.',
            tooLong: 'The lesson has grown too large for the learning system to keep it until next time: finish ' +
                'it now. The system already has your answers and score.',
        },
        uk: {
            refused: (what) => 'Система навчання не приймає результати уроку (' + what + '). Урок триває: ' +
                'усе, що ви ввели, залишається у вікні програми. Якщо так буде й далі, повідомте вчителя.',
            close: ' Клацніть тут, щоб закрити повідомлення.',
            error: (code) => 'помилка ' + code,
            restoreRefused: (why) => 'Урок не вдалося продовжити з того місця, де ви зупинилися (' + why +
                '), і його почато знову. Усе, що ви зробите тепер, система навчання отримає.',
            tooLong: 'Урок став завеликим, щоб система навчання зберегла його до наступного разу: завершіть ' +
                'його зараз. Відповіді й рахунок система вже отримала.',
        },
    };
    const text = () => messages[language()];

    // The lesson's system's messages to the pupil, each kind once, in one box over the top of the page; the lesson
    // goes on below it, and a click puts it away. A refusal told first must not keep back that the lesson has
    // outgrown what the system keeps, which the pupil needs to know before leaving.
    const told = new Set();
    function tellPupil(what) {
        say('refused', text().refused(what));
    }
    function say(kind, message) {
        if (told.has(kind))
            return;
        told.add(kind);
        const show = () => {
            let box = document.getElementById('lms-message');
            if (!box) {
                box = document.createElement('div');
                box.id = 'lms-message';
                box.setAttribute('role', 'alert');
                Object.assign(box.style, { position: 'fixed', top: '0', left: '0', right: '0', zIndex: '10',
                    padding: '6px 12px', background: '#ffffe1', color: '#000', borderBottom: '1px solid #808080',
                    font: '14px Tahoma, sans-serif' });
                box.addEventListener('click', () => box.remove());
                box.append(document.createElement('span'), text().close);
                document.body.append(box);
            }
            const lines = box.firstChild;
            lines.textContent += (lines.textContent ? ' ' : '') + message;
        };
        if (document.body)
            show();
        else
            document.addEventListener('DOMContentLoaded', show);
    }

    const api = findApi();
    if (!api)
        return;

    function errorOf(call) {
        try {
            const code = String(api.LMSGetLastError());
            const words = String(api.LMSGetErrorString(code) || '');
            return call + ': ' + (words ? code + ', ' + words : text().error(code));
        } catch (e) {
            return call + ': ' + (e && e.message || e);
        }
    }

    // Each call of the API, which a failing system may answer "false" or end by an exception; either is told
    // once, and the lesson goes on.
    function call(name, ...args) {
        try {
            const result = api[name](...args);
            if (String(result) === 'false') {
                tellPupil(errorOf(name + (args[0] ? ' ' + args[0] : '')));
                return null;
            }
            return result;
        } catch (e) {
            tellPupil(name + ': ' + (e && e.message || e));
            return null;
        }
    }
    const get = (element) => {
        const value = call('LMSGetValue', element);
        return value === null ? '' : String(value);
    };
    const set = (element, value) => call('LMSSetValue', element, String(value)) !== null;

    if (call('LMSInitialize', '') === null)
        return;
    const started = Date.now();
    // The pupil's language as the system keeps it: optional in SCORM 1.2, so a system that lacks it, or answers
    // with an error, is no fault to tell the pupil.
    try {
        const code = primary(api.LMSGetValue('cmi.student_preference.language'));
        if (Languages.includes(code))
            preferred = code;
    } catch (e) {
        preferred = '';
    }
    const parameters = launchParameters(get('cmi.launch_data'));
    // A threshold the teacher set for this lesson in its parameters stands before the system's mastery score.
    const threshold = share(parameters.threshold) ?? share(get('cmi.student_data.mastery_score')) ?? DefaultThreshold;
    // What the lesson kept when the pupil last left it: the variant, so that a teacher's change of the class's
    // variant leaves a lesson under way as it was, and the program's snapshot of the lesson, which it resumes.
    let kept = {};
    try {
        kept = JSON.parse(get('cmi.suspend_data') || '{}') || {};
    } catch (e) {
        kept = {};
    }
    const fixed = /^[0-9]{1,2}$/.test(parameters.variant || '') ? Number(parameters.variant) : undefined;
    const variant = Number.isInteger(kept.variant) ? kept.variant
        : fixed !== undefined ? fixed
            : variantOfLearner(get('cmi.core.student_id'));
    let status = get('cmi.core.lesson_status');
    if (status === '' || status === 'not attempted') {
        set('cmi.core.lesson_status', 'incomplete');
        status = 'incomplete';
    }
    set('cmi.core.exit', 'suspend');
    let interactions = Number(get('cmi.interactions._count')) || 0;
    // The answers told to the system in this sitting, by run and id: a report repeats them all.
    const sent = new Set();
    let last = null;
    let finished = false;
    let tooLong = false;

    function report(json) {
        let lesson;
        try {
            lesson = JSON.parse(json);
        } catch (e) {
            return;
        }
        let changed = false;
        if (lesson.restoreRefused && !last)
            say('restoreRefused', text().restoreRefused(lesson.restoreRefused));
        // A lesson resumed from the snapshot reports the judgements of the last sitting again: the system has
        // them, and they are no new answers.
        if (lesson.restored && !(last && last.restored && last.run === lesson.run))
            for (const answer of lesson.answers)
                sent.add(lesson.run + ' ' + answer.id);
        for (const answer of lesson.answers) {
            const key = lesson.run + ' ' + answer.id;
            if (sent.has(key))
                continue;
            sent.add(key);
            const n = 'cmi.interactions.' + interactions++ + '.';
            set(n + 'id', answer.id);
            set(n + 'type', answer.type);
            set(n + 'student_response', answer.response);
            set(n + 'correct_responses.0.pattern', answer.correct);
            set(n + 'result', answer.right ? 'correct' : 'wrong');
            changed = true;
        }
        // Nothing judged is no score: a run that has judged nothing yet leaves the last one standing. SCORM 1.2
        // holds a score to 0..100, and a lesson traced cell by cell judges hundreds of answers: the count goes as
        // its share in per cent, which is also what a system compares with its mastery score.
        if (lesson.judged > 0 && (!last || last.right !== lesson.right || last.judged !== lesson.judged)) {
            set('cmi.core.score.min', 0);
            set('cmi.core.score.max', 100);
            set('cmi.core.score.raw', percent(lesson.right, lesson.judged));
            changed = true;
        }
        // A run that reached its end with the trace's exercise done decides; until then the lesson stays
        // incomplete, and a new run leaves the last decision standing until it ends in its turn.
        if (lesson.ended && lesson.judged > 0) {
            const decided = lesson.right / lesson.judged >= threshold - 1e-9 ? 'passed' : 'failed';
            if (decided !== status) {
                set('cmi.core.lesson_status', decided);
                status = decided;
                changed = true;
            }
        }
        // Where the pupil stands goes with the next commit, but another variant or a new run is worth one.
        set('cmi.core.lesson_location', String(lesson.step));
        // SCORM 1.2 keeps 4096 characters: a lesson traced cell by cell to its end can hold more, and then
        // only its variant is kept, and the pupil hears that the next sitting starts afresh.
        const whole = JSON.stringify({ variant: lesson.variant, lesson: lesson.lesson });
        if (lesson.lesson && whole.length > SuspendLimit && !tooLong) {
            tooLong = true;
            say('tooLong', text().tooLong);
        }
        set('cmi.suspend_data', lesson.lesson && whole.length <= SuspendLimit ? whole
            : JSON.stringify({ variant: lesson.variant }));
        changed ||= !last || last.variant !== lesson.variant || last.run !== lesson.run;
        last = lesson;
        if (changed) {
            set('cmi.core.session_time', timespan(Date.now() - started));
            call('LMSCommit', '');
        }
    }

    function finish() {
        if (finished)
            return;
        finished = true;
        set('cmi.core.session_time', timespan(Date.now() - started));
        call('LMSCommit', '');
        call('LMSFinish', '');
    }
    window.addEventListener('pagehide', finish);

    window.polyobmenLesson = {
        variant,
        // The system's language for the pupil, where the program has it and the address names none.
        language: asked.length ? '' : preferred,
        threshold,
        // What the page gives the program's module: the pupil's name, and where its reports go.
        moduleHooks: () => ({
            polyobmenLearner: shownName(get('cmi.core.student_name')),
            polyobmenSavedLesson: kept.lesson && typeof kept.lesson === 'object' ? JSON.stringify(kept.lesson) : '',
            polyobmenResult: report,
        }),
        finish,
    };
})();
