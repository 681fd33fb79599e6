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

    function hasWebGL() {
        try {
            const canvas = document.createElement('canvas');
            return !!(canvas.getContext('webgl2') || canvas.getContext('webgl'));
        } catch (e) {
            return false;
        }
    }

    // The module's bytes, with the loading line showing how far they have come.
    async function loadModule() {
        const embedded = $('polyobmen-wasm');
        if (embedded) {
            setStatus('Распаковка программы…');
            const text = atob(embedded.textContent.trim());
            const packed = new Uint8Array(text.length);
            for (let i = 0; i < text.length; ++i)
                packed[i] = text.charCodeAt(i);
            const stream = new Blob([packed]).stream().pipeThrough(new DecompressionStream('gzip'));
            return new Uint8Array(await new Response(stream).arrayBuffer());
        }
        const size = Number(document.currentScript?.dataset.wasmSize || $('page-script')?.dataset.wasmSize || 0);
        const response = await fetch('polyobmen.wasm');
        if (!response.ok)
            throw new Error('polyobmen.wasm: ' + response.status + ' ' + response.statusText);
        const total = size || Number(response.headers.get('Content-Length')) || 0;
        const reader = response.body.getReader();
        const parts = [];
        let received = 0;
        for (;;) {
            const { done, value } = await reader.read();
            if (done)
                break;
            parts.push(value);
            received += value.length;
            const percent = total ? Math.min(99, Math.floor(received * 100 / total)) : 0;
            setStatus('Загрузка программы… ' + (total ? percent + ' %' : Math.round(received / 1e6) + ' МБ'),
                total ? received / total : undefined);
        }
        const bytes = new Uint8Array(received);
        let at = 0;
        for (const part of parts) {
            bytes.set(part, at);
            at += part.length;
        }
        return bytes;
    }

    // The variant that the address names (a teacher links "…/?variant=7"), as the program's command line takes
    // it; undefined for none, null for a value that names no variant.
    function variantArgument() {
        const value = new URLSearchParams(location.search).get('variant');
        if (value === null)
            return undefined;
        return /^[0-9]{1,2}$/.test(value.trim()) ? '--variant=' + Number(value) : null;
    }

    // The language that the address names ("…/?lang=en"), as the program's --lang takes it: the program
    // refuses one it lacks. Without it the program follows the browser's language.
    function languageArgument() {
        const value = new URLSearchParams(location.search).get('lang');
        return value === null ? undefined : '--lang=' + value.trim();
    }

    async function start() {
        const variant = variantArgument();
        const language = languageArgument();
        if (variant === null) {
            const value = new URLSearchParams(location.search).get('variant');
            showFault('В адресе страницы неверный номер варианта',
                'В адресе указан вариант «' + value + '», а номер варианта — целое число от 0 до 99, например ' +
                '«?variant=7» в конце адреса. Исправьте адрес или уберите из него «?variant=…», чтобы открыть ' +
                'программу без варианта (вариант 0).', { desktopToo: false });
            return;
        }
        if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
            showFault('Браузер не может запустить программу',
                'Этот браузер не поддерживает WebAssembly, на котором работает программа, или он выключен. ' +
                'Откройте страницу в новом Chromium, Chrome, Edge, Firefox или Safari.');
            return;
        }
        if (!hasWebGL()) {
            showFault('Браузер не может показать окно программы',
                'Окно программы рисуется через WebGL, а в этом браузере WebGL выключен или не поддерживается ' +
                '(например, отключено аппаратное ускорение графики). Включите его или откройте страницу в ' +
                'другом браузере.');
            return;
        }
        let bytes;
        try {
            bytes = await loadModule();
        } catch (e) {
            showFault('Программа не загрузилась', 'Не удалось получить файл программы: ' + e.message +
                '. Проверьте соединение и обновите страницу.');
            return;
        }
        setStatus('Запуск программы…', 1);
        const screen = $('screen');
        let projector = false;
        const module = {
            wasmBinary: bytes,
            qtContainerElements: [screen],
            arguments: [variant, language].filter((argument) => argument),
            print: (text) => console.log(text),
            printErr: (text) => console.warn(text),
            onAbort: (what) => showFault('Программа остановилась из-за ошибки',
                'Внутренняя ошибка программы (' + what + '). Обновите страницу, чтобы начать заново.'),
            onExit: () => showFault('Программа завершена', 'Обновите страницу, чтобы начать заново.'),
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
                const canvas = screen.querySelector('canvas');
                for (const type of ['keydown', 'keyup'])
                    canvas?.dispatchEvent(new KeyboardEvent(type, { key: 'F11', code: 'F11', keyCode: 122,
                        which: 122, bubbles: true, cancelable: true }));
            }
        });
        try {
            // Qt names the module's factory for every program it builds for the web.
            await createQtAppInstance(module);
        } catch (e) {
            if (e !== 'unwind' && !faulted)
                showFault('Программа не запустилась', 'Ошибка при запуске: ' + (e && e.message || e) + '.');
            if (faulted)
                return;
        }
        $('status').hidden = true;
        const canvas = screen.querySelector('canvas');
        if (canvas) {
            canvas.setAttribute('aria-label', 'Окно программы Полуобмен');
            canvas.focus();
        }
        document.documentElement.dataset.started = 'yes';
        // The program's first frame is drawn once its posted events have run, in the next animation frame.
        setTimeout(() => requestAnimationFrame(() => performance.mark('polyobmen-first-frame')), 0);
    }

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
    window.addEventListener('error', (e) => showFault('Программа остановилась из-за ошибки',
        'Внутренняя ошибка программы (' + (e.message || e.error) + '). Обновите страницу, чтобы начать заново.'));
    window.addEventListener('unhandledrejection', (e) => {
        if (e.reason !== 'unwind')
            showFault('Программа остановилась из-за ошибки', 'Внутренняя ошибка программы (' + e.reason +
                '). Обновите страницу, чтобы начать заново.');
    });
    start();
})();
