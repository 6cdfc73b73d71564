'use strict';

const {spawnSync} = require('child_process');
const {Story} = require('inkjs');
const {compiledFile, read, roots, shown} = require('./compile');

const seedsFromStart = 100;
const seedsFromKnot = 3;
const mostChoices = 40;

function randomSource(seed) {
    let state = seed;
    return (count) => {
        state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
        return (state >>> 16) % count;
    };
}

const tagList = (tags) => `# tags: ${tags.join(', ')}`;

/** Plays with random answers, and writes down what corvane-ink should print for them. */
function playReference(json, {seed, knot}) {
    const story = new Story(json);
    const random = randomSource(seed);
    const run = {transcript: '', answers: [], failed: false};
    story.allowExternalFunctionFallbacks = true;
    story.onError = () => (run.failed = true);
    story.state.storySeed = seed;
    if (knot) story.ChoosePathString(knot);

    while (true) {
        while (story.canContinue) {
            run.transcript += story.Continue();
            if (story.currentTags.length > 0) run.transcript += `${tagList(story.currentTags)}\n`;
        }
        if (story.currentChoices.length === 0) return run;
        run.transcript += '\n';
        for (const {index, text, tags} of story.currentChoices) {
            run.transcript += `${index + 1}: ${text}${tags?.length ? ` ${tagList(tags)}` : ''}\n`;
        }
        run.transcript += '?> ';
        if (run.answers.length === mostChoices) return run;
        const answer = random(story.currentChoices.length);
        run.answers.push(answer + 1);
        story.ChooseChoiceIndex(answer);
    }
}

function playOurs(program, file, {seed, knot}, answers) {
    const options = [file, '--choice-tags', '--seed', seed, ...(knot ? ['--knot', knot] : [])];
    const result = spawnSync(program, options, {input: answers.join('\n'), encoding: 'utf8'});
    if (result.stdout == null) throw result.error;
    return {transcript: result.stdout, failed: result.status !== 0, errors: result.stderr};
}

/** The game enters its stories by their knots, so each knot without parameters is a start too. */
function startsOf(json) {
    const knots = Object.entries(JSON.parse(json).root.at(-1) ?? {})
        .filter(([name, content]) => /^\w+$/.test(name) && !content[0]?.['temp='])
        .map(([name]) => name);
    const seeded = (count, knot) => Array.from({length: count}, (_, seed) => ({seed, knot}));
    return [...seeded(seedsFromStart), ...knots.flatMap((knot) => seeded(seedsFromKnot, knot))];
}

function describeDifference(expected, actual) {
    const [wanted, got] = [expected, actual].map((run) => run.transcript.split('\n'));
    let line = 0;
    while (line < wanted.length && wanted[line] === got[line]) line++;
    return `line ${line + 1}\n  inkjs: ${wanted[line]}\n  ours:  ${got[line]}\n${actual.errors}`;
}

function compare(program) {
    for (const file of roots().map(compiledFile)) {
        const json = read(file);
        const starts = startsOf(json);
        for (const start of starts) {
            const expected = playReference(json, start);
            // A function or a tunnel is no place to start, and fails in both.
            if (expected.failed && start.knot) continue;
            const actual = playOurs(program, file, start, expected.answers);
            if (actual.transcript === expected.transcript && !actual.failed && !expected.failed) continue;
            const run = `${shown(file)} ${JSON.stringify(start)}, answers ${expected.answers.join(' ')}`;
            throw new Error(`${run}: ${describeDifference(expected, actual)}`);
        }
        console.log(`${shown(file)}: the same`);
    }
}

module.exports = {compare};
