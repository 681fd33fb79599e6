// SPDX-License-Identifier: MIT
// The test's learning system: scorm-again's SCORM 1.2 runtime as window.API, with what the learner's record holds
// when the lesson starts; every value set, every commit (the whole record as committed) and the finish are kept
// in window.lms for the test to read. The fragment of the address is JSON: { cmi, refuse, launch }: the record's
// starting values, an element whose every value the system refuses, and the launch page's address.
'use strict';
(function () {
    const start = JSON.parse(decodeURIComponent(location.hash.slice(1) || '{}'));
    const api = new Scorm12API({ autocommit: false, logLevel: 5 });
    if (start.cmi)
        api.loadFromJSON(start.cmi);
    const lms = { sets: [], commits: [], initialized: 0, finished: 0 };
    window.lms = lms;
    const initialize = api.LMSInitialize.bind(api), setValue = api.LMSSetValue.bind(api);
    const commit = api.LMSCommit.bind(api), finish = api.LMSFinish.bind(api);
    api.LMSInitialize = (arg) => {
        ++lms.initialized;
        return initialize(arg);
    };
    api.LMSSetValue = (element, value) => {
        const result = element === start.refuse ? 'false' : setValue(element, value);
        lms.sets.push([element, value, String(result)]);
        return result;
    };
    // The learner's record as the runtime would send it to its server, which wraps it as { cmi }.
    const recorded = () => {
        const rendered = JSON.parse(JSON.stringify(api.renderCMIToJSONObject()));
        return rendered.cmi || rendered;
    };
    api.LMSCommit = (arg) => {
        const result = commit(arg);
        lms.commits.push(recorded());
        return result;
    };
    api.LMSFinish = (arg) => {
        // What the record holds at the end, to start the next sitting with.
        lms.final = recorded();
        ++lms.finished;
        return finish(arg);
    };
    window.API = api;
    addEventListener('DOMContentLoaded', () => {
        document.getElementById('sco').src = start.launch || 'package/index.html';
    });
})();
