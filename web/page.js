// SPDX-License-Identifier: MIT
// The page's own script: checks that the browser can run the program, loads the module with a progress line,
// starts it in the page's screen (whose key events Qt takes from the browser; the zoom keys with Shift it hands
// on unshifted), keeps the live region and the full-screen mode for it, and shows a message where it cannot run
// or fails. The module comes from polyobmen.wasm beside the page, or, in the single file, from the page itself.
'use strict';
(function () {
    const $ = (id) => document.getElementById(id);
    const desktop = 'Программа «Полуобмен» есть и для компьютера: для Windows (архив polyobmen-…-windows-x64.zip, ' +
        'запускается без установки) и для Linux (пакет Debian polyobmen). Спросите их у учителя или там, ' +
        'откуда взята эта страница.';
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
        document.title = 'Полуобмен — ' + title;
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

    // A size in megabytes as a Russian reader says it: "1,2".
    const megabytes = (bytes) => (bytes / 1e6).toFixed(1).replace('.', ',');

    // The loading, spoken: a reader hears that it started, every quarter of the way, and that it ended, rather
    // than each tick of the bar.
    let spokenQuarter = -1;
    function sayLoading(fraction) {
        const quarter = Math.floor(fraction * 4);
        if (quarter === spokenQuarter || quarter >= 4)
            return;
        spokenQuarter = quarter;
        $('live').textContent = quarter === 0 ? 'Загрузка программы…' : 'Загружено ' + quarter * 25 + ' %';
    }

    // The module's bytes, with the loading line showing how far they have come.
    async function loadModule() {
        const embedded = $('polyobmen-wasm');
        if (embedded) {
            setStatus('Распаковка программы…');
            $('live').textContent = 'Распаковка программы…';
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
            setStatus('Загрузка программы… ' + megabytes(received) + (total ? ' из ' + megabytes(total) : '') + ' МБ',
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
        return '«' + (text.length > 20 ? text.slice(0, 20) + '…' : text) + '»';
    }

    // The address as the program's command line: "?variant=N" (a teacher links "…/?variant=7") is --variant=N,
    // by the same grammar, digits alone, and "?lang=en" is --lang=en, which the program refuses for a language it
    // lacks. Gives the arguments, or the fault to show in place of the window: a parameter the page does not
    // know, one given twice, or a number that names no variant.
    function addressArguments() {
        const parameters = [...new URLSearchParams(location.search)];
        const unknown = parameters.find(([name]) => name !== 'variant' && name !== 'lang');
        if (unknown)
            return { fault: ['В адресе страницы неизвестный параметр',
                'В адресе есть параметр ' + quoted(unknown[0]) + ', а страница понимает только номер ' +
                'варианта от 0 до 99, например «?variant=7» в конце адреса, и язык, «?lang=en». Исправьте адрес ' +
                'или уберите из него лишнее, чтобы открыть программу.'] };
        const named = (name) => parameters.filter(([n]) => n === name).map(([, value]) => value);
        const variants = named('variant'), languages = named('lang');
        if (variants.length > 1)
            return { fault: ['В адресе страницы вариант указан дважды',
                'Номер варианта, целое число от 0 до 99, указывают в адресе один раз, например «?variant=7» ' +
                'в конце адреса. Исправьте адрес, чтобы в нём остался один вариант.'] };
        if (languages.length > 1)
            return { fault: ['В адресе страницы язык указан дважды',
                'Язык указывают в адресе один раз, например «?lang=en» в конце адреса. Исправьте адрес, чтобы ' +
                'в нём остался один язык.'] };
        const language = languages.map((value) => '--lang=' + value);
        // A learning system's variant (scorm.js) stands where the address names none.
        if (variants.length === 0)
            return { arguments: [...(window.polyobmenLesson ? ['--variant=' + window.polyobmenLesson.variant] : []),
                ...language] };
        const value = variants[0];
        if (/^[0-9]{1,9}$/.test(value) && Number(value) <= 99)
            return { arguments: ['--variant=' + Number(value), ...language] };
        return { fault: ['В адресе страницы неверный номер варианта',
            'В адресе указан вариант ' + quoted(value) + ', а номер варианта — целое число от 0 до 99, ' +
            'например «?variant=7» в конце адреса. Исправьте адрес или уберите из него «?variant=…», чтобы ' +
            'открыть программу без варианта (вариант 0).'] };
    }

    async function start() {
        const address = addressArguments();
        if (address.fault) {
            showFault(...address.fault, { desktopToo: false });
            return;
        }
        if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
            showFault('Браузер не может запустить программу',
                'Этот браузер не поддерживает WebAssembly, на котором работает программа, или он выключен. ' +
                'Откройте страницу в новом Chromium, Chrome, Edge, Firefox или Safari.');
            return;
        }
        let bytes;
        try {
            bytes = await loadModule();
        } catch (e) {
            // The browser's own words are English: they go to the console, the pupil gets what to do.
            console.warn('polyobmen.wasm:', e);
            if (location.protocol === 'file:')
                showFault('Откройте файл polyobmen.html',
                    'Эта страница, открытая с диска, не может загрузить программу: браузер не даёт ей читать ' +
                    'соседние файлы. Откройте из той же папки файл polyobmen.html — в нём программа целиком, ' +
                    'и он работает без интернета.', { desktopToo: false });
            else
                showFault('Программа не загрузилась', 'Не удалось получить файл программы polyobmen.wasm с ' +
                    'сайта. Проверьте соединение с интернетом и обновите страницу.');
            return;
        }
        performance.mark('polyobmen-module-loaded');
        setStatus('Запуск программы…', 1);
        const screen = $('screen');
        let projector = false;
        const module = {
            wasmBinary: bytes,
            qtContainerElements: [screen],
            arguments: address.arguments,
            print: (text) => console.log(text),
            printErr: (text) => console.warn(text),
            onAbort: (what) => {
                console.warn('abort:', what);
                showFault('Программа остановилась из-за ошибки',
                    'Внутренняя ошибка программы. Обновите страницу, чтобы начать заново.');
            },
            onExit: () => showFault('Программа завершена', 'Обновите страницу, чтобы начать заново.'),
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
                    storage()?.setItem(lessonKey(lesson.variant), text);
                    underway = ['manual', 'automatic'].includes(lesson.mode) ||
                        (lesson.mode === 'before' && (lesson.predictions || []).some((p) => p !== null));
                },
                polyobmenLessonRefused: (number) => {
                    storage()?.removeItem(lessonKey(number));
                    const note = $('note');
                    note.textContent = 'Сохранённый урок не удалось открыть, и он удалён: урок начат сначала.';
                    note.hidden = false;
                    $('live').textContent = note.textContent;
                    setTimeout(() => { note.hidden = true; }, 8000);
                },
            }),
            polyobmenVariant: (number) => {
                document.title = (number ? 'Вариант ' + number + ' — ' : '') + designedTitle;
            },
            polyobmenAnnounce: (text) => {
                $('live').textContent = text;
            },
            polyobmenProjectorView: (on) => {
                projector = on;
                const full = document.fullscreenElement;
                if (on && !full && document.documentElement.requestFullscreen)
                    document.documentElement.requestFullscreen().catch(() => {});
                else if (!on && full)
                    document.exitFullscreen().catch(() => {});
            },
        };
        // The browser leaves its full-screen mode by its own key (Esc) too: the window follows.
        document.addEventListener('fullscreenchange', () => {
            if (!document.fullscreenElement && projector) {
                const canvas = screenRoot?.querySelector('canvas');
                for (const type of ['keydown', 'keyup'])
                    canvas?.dispatchEvent(new KeyboardEvent(type, { key: 'F11', code: 'F11', keyCode: 122,
                        which: 122, bubbles: true, cancelable: true }));
            }
        });
        try {
            // Qt names the module's factory after the program ("polyobmen_entry"). Its main is called here, not
            // by the factory, where emscripten would swallow what it throws.
            const entry = Object.keys(window).find((name) => name.endsWith('_entry') && typeof window[name] === 'function');
            const instance = await window[entry]({ ...module, noInitialRun: true });
            performance.mark('polyobmen-instantiated');
            instance.callMain(module.arguments);
        } catch (e) {
            if (e !== 'unwind' && !faulted) {
                console.warn('start:', e);
                showFault('Программа не запустилась', 'Программа не смогла запуститься в этом браузере. ' +
                    'Обновите страницу или откройте её в новом Chromium, Chrome, Edge или Firefox.');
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
        $('live').textContent = 'Программа загружена. F5 — пуск.';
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
    // on it, to name Qt's button for a screen reader in Russian and to let a phone's pinch through.
    let screenRoot = null;
    const attachShadow = Element.prototype.attachShadow;
    Element.prototype.attachShadow = function (init) {
        const root = attachShadow.call(this, init);
        screenRoot ??= root; // the page has no other
        return root;
    };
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
        showFault('Программа остановилась из-за ошибки',
            'Внутренняя ошибка программы. Обновите страницу, чтобы начать заново.');
    };
    window.addEventListener('error', (e) => internalFault(e.message || e.error));
    // A request the user cancelled (a picker, full-screen mode) is no fault of the program.
    window.addEventListener('unhandledrejection', (e) => {
        if (e.reason !== 'unwind' && e.reason?.name !== 'AbortError')
            internalFault(e.reason);
    });
    start();
})();
