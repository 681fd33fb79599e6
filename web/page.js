// SPDX-License-Identifier: MIT
// The page's own script: checks that the browser can run the program, loads the module with a progress line,
// starts it in the page's screen (whose key events Qt takes from the browser; the zoom keys with Shift it hands
// on unshifted), keeps the live region and the full-screen mode for it, and shows a message where it cannot run
// or fails. The module comes from polyobmen.wasm beside the page, or, in the single file, from the page itself.
'use strict';
(function () {
    const $ = (id) => document.getElementById(id);
    // The page speaks the program's language, chosen as the program chooses it: the address's "lang", else the
    // learning system's preference (scorm.js), else the first of the browser's languages that the program has,
    // else Russian. A language the address asks for and the program lacks is refused, and the refusal, as
    // everything then, is Russian.
    const Languages = ['ru', 'en', 'uk'];
    const primary = (tag) => String(tag || '').split(/[-_]/)[0].toLowerCase();
    const language = (() => {
        const asked = new URLSearchParams(location.search).getAll('lang');
        if (asked.length)
            return asked.length === 1 && Languages.includes(asked[0]) ? asked[0] : 'ru';
        if (window.polyobmenLesson?.language)
            return window.polyobmenLesson.language;
        // Qt's web platform gives the program the browser's whole list, and it takes the first it has.
        return (navigator.languages || [navigator.language]).map(primary).find((l) => Languages.includes(l)) || 'ru';
    })();
    const texts = {
        ru: {
            desktop: 'Программа «Полуобмен» есть и для компьютера: для Windows (архив polyobmen-…-windows-x64.zip, ' +
                'запускается без установки) и для Linux (пакет Debian polyobmen). Спросите их у учителя или там, ' +
                'откуда взята эта страница.',
            name: 'Полуобмен',
            decimal: ',',
            loading: 'Загрузка программы…',
            loaded: (percent) => 'Загружено ' + percent + ' %',
            unpacking: 'Распаковка программы…',
            progress: (received, total) => 'Загрузка программы… ' + received + (total ? ' из ' + total : '') + ' МБ',
            starting: 'Запуск программы…',
            started: 'Программа загружена. F5 — пуск.',
            unknownParameter: (name) => ['В адресе страницы неизвестный параметр',
                'В адресе есть параметр ' + name + ', а страница понимает только номер ' +
                'варианта от 0 до 99, например «?variant=7» в конце адреса, и язык, «?lang=en». Исправьте адрес ' +
                'или уберите из него лишнее, чтобы открыть программу.'],
            variantTwice: ['В адресе страницы вариант указан дважды',
                'Номер варианта, целое число от 0 до 99, указывают в адресе один раз, например «?variant=7» ' +
                'в конце адреса. Исправьте адрес, чтобы в нём остался один вариант.'],
            languageTwice: ['В адресе страницы язык указан дважды',
                'Язык указывают в адресе один раз, например «?lang=en» в конце адреса. Исправьте адрес, чтобы ' +
                'в нём остался один язык.'],
            badVariant: (value) => ['В адресе страницы неверный номер варианта',
                'В адресе указан вариант ' + value + ', а номер варианта — целое число от 0 до 99, ' +
                'например «?variant=7» в конце адреса. Исправьте адрес или уберите из него «?variant=…», чтобы ' +
                'открыть программу без варианта (вариант 0).'],
            noWebAssembly: ['Браузер не может запустить программу',
                'Этот браузер не поддерживает WebAssembly в той версии, на которой работает программа, или ' +
                'WebAssembly в нём выключен. ' +
                'Откройте страницу в новом Chromium, Chrome, Edge, Firefox или Safari.'],
            fromDisk: ['Откройте файл polyobmen.html',
                'Эта страница, открытая с диска, не может загрузить программу: браузер не даёт ей читать ' +
                'соседние файлы. Откройте из той же папки файл polyobmen.html — в нём программа целиком, ' +
                'и он работает без интернета.'],
            notLoaded: ['Программа не загрузилась', 'Не удалось получить файл программы polyobmen.wasm с ' +
                'сайта. Проверьте соединение с интернетом и обновите страницу.'],
            internal: ['Программа остановилась из-за ошибки',
                'Внутренняя ошибка программы. Обновите страницу, чтобы начать заново.'],
            exited: ['Программа завершена', 'Обновите страницу, чтобы начать заново.'],
            notStarted: ['Программа не запустилась', 'Программа не смогла запуститься в этом браузере. ' +
                'Обновите страницу или откройте её в новом Chromium, Chrome, Edge или Firefox.'],
            refused: 'Сохранённый урок не удалось открыть, и он удалён: урок начат сначала.',
            notKept: 'Браузер не даёт сохранить урок (его хранилище заполнено или выключено): после обновления ' +
                'страницы урок начнётся сначала.',
            variant: (number) => 'Вариант ' + number,
            reader: 'Включить экранный диктор: кнопки, поля и таблица окна',
        },
        en: {
            title: 'Half-swap — processing arrays',
            screen: 'The window of the program Half-swap',
            intro: 'Half-swap: a teaching program that shows, step by step, how a Pascal program swaps the halves ' +
                'of an array. The window’s buttons, boxes, program lines and table become available to a screen ' +
                'reader once the first button in the program’s window, the one that enables the screen reader, is ' +
                'pressed. The ' +
                'reader reads out each step’s description even without it. Keys: F5 starts; PageDown or the right ' +
                'arrow, the next step; PageUp or the left arrow, a step back; Home, to the first step; F9, ' +
                'automatic, a step a second; P, pause; Escape, stop. The Windows and Linux versions of the program ' +
                'open the whole window with its table to the reader.',
            turn: 'Turn the phone on its side: the program’s window is larger that way. Pinch with two fingers to ' +
                'enlarge part of the window.',
            desktop: 'Half-swap also runs on a computer: on Windows (the archive polyobmen-…-windows-x64.zip, which ' +
                'runs without installing) and on Linux (the Debian package polyobmen). Ask your teacher for them, or ' +
                'look where this page came from.',
            name: 'Half-swap',
            decimal: '.',
            loading: 'Loading the program…',
            loaded: (percent) => percent + ' % loaded',
            unpacking: 'Unpacking the program…',
            progress: (received, total) => 'Loading the program… ' + received + (total ? ' of ' + total : '') + ' MB',
            starting: 'Starting the program…',
            started: 'The program has loaded. F5 starts it.',
            unknownParameter: (name) => ['The page’s address has an unknown parameter',
                'The address has the parameter ' + name + ', but the page only understands a variant number ' +
                'from 0 to 99, such as “?variant=7” at the end of the address, and a language, “?lang=en”. ' +
                'Correct the address or remove what is extra to open the program.'],
            variantTwice: ['The page’s address gives the variant twice',
                'The variant number, a whole number from 0 to 99, is given once in the address, such as ' +
                '“?variant=7” at the end of it. Correct the address so that it gives one variant.'],
            languageTwice: ['The page’s address gives the language twice',
                'The language is given once in the address, such as “?lang=en” at the end of it. Correct the ' +
                'address so that it gives one language.'],
            badVariant: (value) => ['The page’s address has a wrong variant number',
                'The address gives the variant ' + value + ', but a variant number is a whole number from 0 to 99, ' +
                'such as “?variant=7” at the end of the address. Correct the address, or remove “?variant=…” ' +
                'from it to open the program without a variant (variant 0).'],
            noWebAssembly: ['The browser cannot run the program',
                'This browser does not support the version of WebAssembly that the program runs on, or ' +
                'WebAssembly is switched off in it. ' +
                'Open the page in an up-to-date Chromium, Chrome, Edge, Firefox or Safari.'],
            fromDisk: ['Open the file polyobmen.html',
                'Opened from a disk, this page cannot load the program: the browser does not let it read the ' +
                'files beside it. Open the file polyobmen.html from the same folder instead: it holds the whole ' +
                'program and works without the internet.'],
            notLoaded: ['The program did not load', 'The program’s file polyobmen.wasm could not be fetched from ' +
                'the site. Check the internet connection and reload the page.'],
            internal: ['The program stopped because of an error',
                'An internal error of the program. Reload the page to start again.'],
            exited: ['The program has ended', 'Reload the page to start again.'],
            notStarted: ['The program did not start', 'The program could not start in this browser. ' +
                'Reload the page, or open it in an up-to-date Chromium, Chrome, Edge or Firefox.'],
            refused: 'The saved lesson could not be opened and has been deleted: the lesson starts again.',
            notKept: 'The browser does not let the lesson be saved (its storage is full or switched off): after a ' +
                'reload the lesson starts again.',
            variant: (number) => 'Variant ' + number,
            reader: 'Enable the screen reader: the window’s buttons, boxes and table',
        },
        uk: {
            title: 'Напівобмін — обробка масивів',
            screen: 'Вікно програми Напівобмін',
            intro: 'Напівобмін: навчальна програма, яка крок за кроком показує, як програма мовою Паскаль міняє ' +
                'місцями половини масиву. Кнопки, поля, рядки програми й таблиця вікна стануть доступні екранному ' +
                'диктору, коли буде натиснуто першу кнопку у вікні програми, яка вмикає екранний диктор. Опис ' +
                'кожного кроку диктор прочитає і без неї. Клавіші: F5 — пуск; PageDown або стрілка праворуч — ' +
                'наступний крок; PageUp або стрілка ліворуч — крок назад; Home — до першого кроку; F9 — ' +
                'автоматично, крок за секунду; P — пауза; Escape — стоп. Версії програми для Windows і для Linux ' +
                'відкривають диктору все вікно з його таблицею.',
            turn: 'Поверніть телефон: коли він лежить на боці, вікно програми більше. Збільшити частину вікна ' +
                'можна двома пальцями.',
            desktop: 'Програма «Напівобмін» є і для комп’ютера: для Windows (архів polyobmen-…-windows-x64.zip, ' +
                'запускається без встановлення) і для Linux (пакет Debian polyobmen). Запитайте їх у вчителя або там, ' +
                'звідки взято цю сторінку.',
            name: 'Напівобмін',
            decimal: ',',
            loading: 'Завантаження програми…',
            loaded: (percent) => 'Завантажено ' + percent + ' %',
            unpacking: 'Розпакування програми…',
            progress: (received, total) => 'Завантаження програми… ' + received + (total ? ' з ' + total : '') + ' МБ',
            starting: 'Запуск програми…',
            started: 'Програму завантажено. F5 — пуск.',
            unknownParameter: (name) => ['В адресі сторінки невідомий параметр',
                'В адресі є параметр ' + name + ', а сторінка розуміє лише номер ' +
                'варіанта від 0 до 99, наприклад «?variant=7» в кінці адреси, і мову, «?lang=en». Виправте адресу ' +
                'або приберіть з неї зайве, щоб відкрити програму.'],
            variantTwice: ['В адресі сторінки варіант вказано двічі',
                'Номер варіанта, ціле число від 0 до 99, вказують в адресі один раз, наприклад «?variant=7» ' +
                'в кінці адреси. Виправте адресу, щоб у ній залишився один варіант.'],
            languageTwice: ['В адресі сторінки мову вказано двічі',
                'Мову вказують в адресі один раз, наприклад «?lang=en» в кінці адреси. Виправте адресу, щоб ' +
                'у ній залишилася одна мова.'],
            badVariant: (value) => ['В адресі сторінки неправильний номер варіанта',
                'В адресі вказано варіант ' + value + ', а номер варіанта — ціле число від 0 до 99, ' +
                'наприклад «?variant=7» в кінці адреси. Виправте адресу або приберіть з неї «?variant=…», щоб ' +
                'відкрити програму без варіанта (варіант 0).'],
            noWebAssembly: ['Браузер не може запустити програму',
                'Цей браузер не підтримує WebAssembly у тій версії, на якій працює програма, або ' +
                'WebAssembly в ньому вимкнено. ' +
                'Відкрийте сторінку в новому Chromium, Chrome, Edge, Firefox або Safari.'],
            fromDisk: ['Відкрийте файл polyobmen.html',
                'Ця сторінка, відкрита з диска, не може завантажити програму: браузер не дає їй читати ' +
                'сусідні файли. Відкрийте з тієї самої теки файл polyobmen.html — у ньому вся програма, ' +
                'і він працює без інтернету.'],
            notLoaded: ['Програма не завантажилася', 'Не вдалося отримати файл програми polyobmen.wasm із ' +
                'сайту. Перевірте з’єднання з інтернетом і оновіть сторінку.'],
            internal: ['Програма зупинилася через помилку',
                'Внутрішня помилка програми. Оновіть сторінку, щоб почати знову.'],
            exited: ['Програму завершено', 'Оновіть сторінку, щоб почати знову.'],
            notStarted: ['Програма не запустилася', 'Програма не змогла запуститися в цьому браузері. ' +
                'Оновіть сторінку або відкрийте її в новому Chromium, Chrome, Edge або Firefox.'],
            refused: 'Збережений урок не вдалося відкрити, і його видалено: урок почато спочатку.',
            notKept: 'Браузер не дає зберегти урок (його сховище заповнене або вимкнене): після оновлення ' +
                'сторінки урок почнеться спочатку.',
            variant: (number) => 'Варіант ' + number,
            reader: 'Увімкнути екранний диктор: кнопки, поля й таблиця вікна',
        },
    }[language];
    const desktop = texts.desktop;
    // The page's own lines stand in Russian in index.html, as designed; another language replaces them.
    if (texts.title) {
        document.documentElement.lang = language;
        document.title = texts.title;
        $('intro').textContent = texts.intro;
        $('turn').textContent = texts.turn;
        $('screen').setAttribute('aria-label', texts.screen);
        $('status-text').textContent = texts.loading;
    }
    let faulted = false;
    const designedTitle = document.title;

    // Replaces the window (or the loading line) with a message; the first one stays. A message of the program's
    // own fault points to the desktop builds too.
    function showFault(title, text, { desktopToo = true } = {}) {
        if (faulted)
            return;
        faulted = true;
        $('status').hidden = true;
        $('screen').hidden = true;
        const fault = $('fault');
        fault.replaceChildren();
        const heading = document.createElement('h1');
        heading.textContent = title;
        fault.append(heading);
        for (const line of desktopToo ? [text, desktop] : [text]) {
            const p = document.createElement('p');
            p.textContent = line;
            fault.append(p);
        }
        fault.hidden = false;
        document.title = texts.name + ' — ' + title;
    }
    window.polyobmenFault = showFault;

    function setStatus(text, fraction) {
        $('status-text').textContent = text;
        const bar = $('status-bar');
        if (fraction === undefined)
            bar.removeAttribute('value');
        else
            bar.value = fraction;
    }

    // A size in megabytes as a reader of the language says it: "1,2" in Russian, "1.2" in English.
    const megabytes = (bytes) => (bytes / 1e6).toFixed(1).replace('.', texts.decimal);

    // The loading, spoken: a reader hears that it started, every quarter of the way, and that it ended, rather
    // than each tick of the bar.
    let spokenQuarter = -1;
    function sayLoading(fraction) {
        const quarter = Math.floor(fraction * 4);
        if (quarter === spokenQuarter || quarter >= 4)
            return;
        spokenQuarter = quarter;
        $('live').textContent = quarter === 0 ? texts.loading : texts.loaded(quarter * 25);
    }

    // The module's bytes, with the loading line showing how far they have come.
    async function loadModule() {
        const embedded = $('polyobmen-wasm');
        if (embedded) {
            setStatus(texts.unpacking);
            $('live').textContent = texts.unpacking;
            const text = atob(embedded.textContent.trim());
            const packed = new Uint8Array(text.length);
            for (let i = 0; i < text.length; ++i)
                packed[i] = text.charCodeAt(i);
            const stream = new Blob([packed]).stream().pipeThrough(new DecompressionStream('gzip'));
            return new Uint8Array(await new Response(stream).arrayBuffer());
        }
        // The size is the module's own, as the reader below counts the bytes after the host's compression is
        // undone; Content-Length would count them before.
        const size = Number(document.currentScript?.dataset.wasmSize || $('page-script')?.dataset.wasmSize || 0);
        sayLoading(0);
        const response = await fetch('polyobmen.wasm');
        if (!response.ok)
            throw new Error('polyobmen.wasm: ' + response.status + ' ' + response.statusText);
        const total = size || (response.headers.get('Content-Encoding') ? 0 : Number(response.headers.get('Content-Length'))) || 0;
        const reader = response.body.getReader();
        const parts = [];
        let received = 0;
        for (;;) {
            const { done, value } = await reader.read();
            if (done)
                break;
            parts.push(value);
            received += value.length;
            setStatus(texts.progress(megabytes(received), total ? megabytes(total) : ''),
                total ? Math.min(received, total) / total : undefined);
            if (total)
                sayLoading(received / total);
        }
        const bytes = new Uint8Array(received);
        let at = 0;
        for (const part of parts) {
            bytes.set(part, at);
            at += part.length;
        }
        return bytes;
    }

    // What a message repeats of the address: enough to find the mistake by, never a screenful.
    function quoted(text) {
        const [open, close] = language === 'en' ? ['“', '”'] : ['«', '»'];
        return open + (text.length > 20 ? text.slice(0, 20) + '…' : text) + close;
    }

    // The address as the program's command line: "?variant=N" (a teacher links "…/?variant=7") is --variant=N,
    // by the same grammar, digits alone, and "?lang=en" is --lang=en, which the program refuses for a language it
    // lacks. Gives the arguments, or the fault to show in place of the window: a parameter the page does not
    // know, one given twice, or a number that names no variant.
    function addressArguments() {
        const parameters = [...new URLSearchParams(location.search)];
        const unknown = parameters.find(([name]) => name !== 'variant' && name !== 'lang');
        if (unknown)
            return { fault: texts.unknownParameter(quoted(unknown[0])) };
        const named = (name) => parameters.filter(([n]) => n === name).map(([, value]) => value);
        const variants = named('variant'), languages = named('lang');
        if (variants.length > 1)
            return { fault: texts.variantTwice };
        if (languages.length > 1)
            return { fault: texts.languageTwice };
        // A learning system's language (scorm.js) stands where the address names none.
        const lesson = window.polyobmenLesson;
        const language = languages.length ? languages.map((value) => '--lang=' + value)
            : lesson?.language ? ['--lang=' + lesson.language] : [];
        // A learning system's variant (scorm.js) stands where the address names none.
        if (variants.length === 0)
            return { arguments: [...(lesson ? ['--variant=' + lesson.variant] : []),
                ...language] };
        const value = variants[0];
        if (/^[0-9]{1,9}$/.test(value) && Number(value) <= 99)
            return { arguments: ['--variant=' + Number(value), ...language] };
        return { fault: texts.badVariant(quoted(value)) };
    }

    // The least module with a try block: a browser that cannot validate it lacks WebAssembly's exceptions, which
    // the program is built with (Chromium 95, Firefox 100 and Safari 15.2 have them).
    const ExceptionsModule = new Uint8Array([0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00, 0x01, 0x04, 0x01, 0x60,
        0x00, 0x00, 0x03, 0x02, 0x01, 0x00, 0x0a, 0x07, 0x01, 0x05, 0x00, 0x06, 0x40, 0x0b, 0x0b]);

    async function start() {
        const address = addressArguments();
        if (address.fault) {
            showFault(...address.fault, { desktopToo: false });
            return;
        }
        if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function' ||
            !WebAssembly.validate(ExceptionsModule)) {
            showFault(...texts.noWebAssembly);
            return;
        }
        let bytes;
        try {
            bytes = await loadModule();
        } catch (e) {
            // The browser's own words are English: they go to the console, the pupil gets what to do.
            console.warn('polyobmen.wasm:', e);
            if (location.protocol === 'file:')
                showFault(...texts.fromDisk, { desktopToo: false });
            else
                showFault(...texts.notLoaded);
            return;
        }
        performance.mark('polyobmen-module-loaded');
        setStatus(texts.starting, 1);
        const screen = $('screen');
        let program = null;
        const module = {
            wasmBinary: bytes,
            qtContainerElements: [screen],
            arguments: address.arguments,
            print: (text) => console.log(text),
            printErr: (text) => console.warn(text),
            onAbort: (what) => {
                console.warn('abort:', what);
                showFault(...texts.internal);
            },
            onExit: () => showFault(...texts.exited),
            // The lesson survives a reload and a reopened tab: the program's snapshot, kept per variant; in a
            // learning system, the system keeps it instead (scorm.js), so that no other pupil's lesson on a shared
            // PC comes back.
            ...(window.polyobmenLesson ? window.polyobmenLesson.moduleHooks() : {
                polyobmenKeptLesson: (number) => storage()?.getItem(lessonKey(number)) ?? undefined,
                polyobmenKeepLesson: (text) => {
                    let lesson = null;
                    try {
                        lesson = JSON.parse(text);
                    } catch (e) {
                        return;
                    }
                    // A browser that keeps nothing (its storage full, or refused) leaves the lesson running, and the
                    // pupil is told once that a reload starts it again.
                    try {
                        storage().setItem(lessonKey(lesson.variant), text);
                    } catch (e) {
                        if (!toldNotKept)
                            showNote(texts.notKept);
                        toldNotKept = true;
                    }
                    underway = ['manual', 'automatic'].includes(lesson.mode) ||
                        (lesson.mode === 'before' && (lesson.predictions || []).some((p) => p !== null));
                },
                polyobmenLessonRefused: (number) => {
                    storage()?.removeItem(lessonKey(number));
                    showNote(texts.refused);
                },
            }),
            polyobmenVariant: (number) => {
                document.title = (number ? texts.variant(number) + ' — ' : '') + designedTitle;
            },
            polyobmenAnnounce: (text) => {
                $('live').textContent = text;
            },
            polyobmenProjectorView: (on) => {
                const full = document.fullscreenElement;
                if (on && !full && document.documentElement.requestFullscreen)
                    document.documentElement.requestFullscreen().catch(() => {});
                else if (!on && full)
                    document.exitFullscreen().catch(() => {});
            },
        };
        // The browser leaves its full-screen mode by its own key (Esc) or control too: the program is told of
        // every change, and its projector view follows.
        document.addEventListener('fullscreenchange',
            () => program?.polyobmenFullScreenChanged(!!document.fullscreenElement));
        try {
            // Qt names the module's factory after the program ("polyobmen_entry"). Its main is called here, not
            // by the factory, where emscripten would swallow what it throws.
            const entry = Object.keys(window).find((name) => name.endsWith('_entry') && typeof window[name] === 'function');
            const instance = await window[entry]({ ...module, noInitialRun: true });
            performance.mark('polyobmen-instantiated');
            program = instance;
            instance.callMain(module.arguments);
        } catch (e) {
            if (e !== 'unwind' && !faulted) {
                console.warn('start:', e);
                showFault(...texts.notStarted);
            }
            if (faulted)
                return;
        }
        $('status').hidden = true;
        const canvas = screenRoot?.querySelector('canvas') ?? screen.querySelector('canvas');
        if (canvas)
            canvas.focus();
        if (screenRoot) {
            // A phone's pinch and panning go to the browser, as Qt's web platform would keep every touch but a
            // tap for itself; a tap still goes to the window.
            const touch = new CSSStyleSheet();
            touch.replaceSync('.qt-screen div { touch-action: manipulation; }');
            screenRoot.adoptedStyleSheets = [...screenRoot.adoptedStyleSheets, touch];
        }
        $('live').textContent = texts.started;
        document.documentElement.dataset.started = 'yes';
        // The program's first frame is drawn once its posted events have run, in the next animation frame.
        setTimeout(() => requestAnimationFrame(() => performance.mark('polyobmen-first-frame')), 0);
    }

    // A phone lays the page out as wide as the window at 100 %, so that it shows the whole window and the
    // browser's own zoom (pinch) and panning reach every part of it; a phone held upright also says that
    // turning it gives the window more room. A tablet or a PC lays the page out at its own width.
    const phone = Math.min(screen.width, screen.height) < 600;
    const PhonePageWidth = 1080;
    if (phone)
        document.querySelector('meta[name="viewport"]').setAttribute('content', 'width=' + PhonePageWidth);
    function followOrientation() {
        const upright = phone && screen.height > screen.width;
        const note = $('turn');
        note.hidden = !upright;
        // The page is shrunk to the phone's width: the note's letters are made as large as the phone's own.
        note.style.fontSize = Math.round(16 * PhonePageWidth / Math.min(screen.width, screen.height)) + 'px';
    }
    followOrientation();
    window.addEventListener('resize', followOrientation);

    // The sheets go to the browser's downloads, in every browser alike: where Chromium offers its save picker, Qt
    // would use that instead, and a teacher's Cancel there would end in a rejected promise.
    // Qt takes the pickers' presence from showOpenFilePicker.
    for (const picker of ['showOpenFilePicker', 'showSaveFilePicker']) {
        delete window[picker];
        delete Window.prototype[picker];
    }

    // Qt's web platform keeps the window in a closed shadow root of the page's screen; the page keeps a handle
    // on it, to name Qt's button for a screen reader in the program's language and to let a phone's pinch
    // through.
    let screenRoot = null;
    const attachShadow = Element.prototype.attachShadow;
    Element.prototype.attachShadow = function (init) {
        const root = attachShadow.call(this, init);
        if (!screenRoot) { // the page has no other
            screenRoot = root;
            nameReaderButtons(root);
        }
        return root;
    };

    // The visually hidden button, first in each of Qt's windows, that opens the window to a screen reader: the
    // page's Qt names it in Russian as it makes it, and the page names it again in the program's language.
    function nameReaderButtons(root) {
        const ReaderButton = 'button.hidden-visually-read-by-screen-reader';
        const name = (button) => {
            if (button.getAttribute('aria-label') === texts.reader)
                return;
            button.textContent = texts.reader;
            button.setAttribute('aria-label', texts.reader);
        };
        new MutationObserver((records) => {
            for (const { addedNodes } of records)
                for (const node of addedNodes) {
                    if (node.nodeType !== Node.ELEMENT_NODE)
                        continue;
                    if (node.matches(ReaderButton))
                        name(node);
                    else
                        node.querySelectorAll(ReaderButton).forEach(name);
                }
        }).observe(root, { childList: true, subtree: true });
    }
    window.polyobmenScreenRoot = () => screenRoot;

    // The browser's storage for the lesson; none where the browser refuses it (a private window's settings).
    function storage() {
        try {
            return window.localStorage;
        } catch (e) {
            return null;
        }
    }
    const lessonKey = (variant) => 'polyobmen-lesson-' + variant;
    let toldNotKept = false;
    // A word to the pupil above the window, also for a reader, for eight seconds.
    function showNote(text) {
        const note = $('note');
        note.textContent = text;
        note.hidden = false;
        $('live').textContent = text;
        setTimeout(() => { note.hidden = true; }, 8000);
    }
    // A run under way, or predictions typed for one: closing the tab asks first.
    let underway = false;
    window.addEventListener('beforeunload', (e) => {
        if (underway) {
            e.preventDefault();
            e.returnValue = '';
        }
    });

    // The zoom keys with Shift: on the main keys a plus is Shift and the =/+ key, which the browser gives as
    // Ctrl+Shift+"+", and Qt's web platform, unlike its X11 and Windows ones, tries no shortcut without the
    // Shift, so the window would leave the key to the browser, which zooms the page. At the places of =/+, -/_
    // and 0 (the same on the US and the Russian layout) the window gets them as the unshifted key, as the
    // desktop program takes Ctrl+Plus; the event stays the browser's own, and Qt keeps it from the browser.
    const shiftedZoomKeys = { Equal: ['+', '='], Minus: ['_', '-'], Digit0: [')', '0'] };
    for (const type of ['keydown', 'keyup'])
        window.addEventListener(type, (e) => {
            const place = shiftedZoomKeys[e.code];
            if (place && e.ctrlKey && e.shiftKey && !e.altKey && !e.metaKey && e.key === place[0])
                Object.defineProperties(e, { key: { value: place[1] }, shiftKey: { value: false } });
        }, true);

    // A fault anywhere on the page ends the program: a message takes its place rather than a frozen window.
    const internalFault = (what) => {
        console.warn('fault:', what);
        showFault(...texts.internal);
    };
    window.addEventListener('error', (e) => internalFault(e.message || e.error));
    // A request the user cancelled (a picker, full-screen mode) is no fault of the program.
    window.addEventListener('unhandledrejection', (e) => {
        if (e.reason !== 'unwind' && e.reason?.name !== 'AbortError')
            internalFault(e.reason);
    });
    start();
})();
