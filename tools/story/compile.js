'use strict';

const fs = require('fs');
const path = require('path');
const {Compiler, CompilerOptions} = require('inkjs/full');

const projectRoot = path.resolve(__dirname, '../..');
const storyFolders = ['content/story', 'tests/engine/ink/stories', 'tests/game/narrative/stories'];

const read = (file) => fs.readFileSync(file, 'utf8').replace(/^\ufeff/, '');
const shown = (file) => path.relative(projectRoot, file);
const compiledFile = (source) => source.replace(/\.ink$/, '.json');

function sourcesBelow(folder) {
    if (!fs.existsSync(folder)) return [];
    return fs.readdirSync(folder).sort().flatMap((name) => {
        const entry = path.join(folder, name);
        if (fs.statSync(entry).isDirectory()) return sourcesBelow(entry);
        return name.endsWith('.ink') ? [entry] : [];
    });
}

/** Every file that a story takes in. ink resolves each INCLUDE from the root's folder, however deep it stands. */
function includesOf(root) {
    const files = new Set([root]);
    for (const file of files) {
        if (!fs.existsSync(file)) continue;
        for (const [, name] of read(file).matchAll(/^\s*INCLUDE\s+(\S+)/gm)) {
            files.add(path.resolve(path.dirname(root), name));
        }
    }
    files.delete(root);
    return [...files];
}

/** The sources that no other includes. */
function roots() {
    const sources = storyFolders.flatMap((folder) => sourcesBelow(path.join(projectRoot, folder)));
    const included = new Set(sources.flatMap(includesOf));
    return sources.filter((source) => !included.has(source));
}

/** Warnings count as errors: most of them are loose ends, which fail in play. */
function compileText(text, file) {
    const problems = [];
    const files = {
        ResolveInkFilename: (name) => path.resolve(path.dirname(file), name),
        LoadInkFileContents: read,
    };
    const options = new CompilerOptions(file, [], false, (message) => problems.push(message), files);
    try {
        const json = new Compiler(text, options).Compile().ToJson();
        if (problems.length === 0) return json + '\n';
    } catch (error) {
        problems.push(error.message);
    }
    throw new Error(`${shown(file)}:\n  ${problems.join('\n  ')}`);
}

function staleStories() {
    return roots()
        .map((source) => ({file: compiledFile(source), json: compileText(read(source), source)}))
        .filter(({file, json}) => !fs.existsSync(file) || read(file) !== json);
}

function compileAll() {
    for (const {file, json} of staleStories()) {
        fs.writeFileSync(file, json);
        console.log(`wrote ${shown(file)}`);
    }
}

function check() {
    const stale = staleStories().map(({file}) => shown(file));
    if (stale.length > 0) throw new Error(`Run "tools/story/stories compile". Out of date:\n  ${stale.join('\n  ')}`);
}

module.exports = {check, compileAll, compileText, compiledFile, read, roots, shown};
