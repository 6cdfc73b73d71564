'use strict';

const benchmark = require('./benchmark');
const {compare} = require('./compare');
const {check, compileAll} = require('./compile');

const commands = {compile: compileAll, check, compare, time: benchmark.time, long: benchmark.writeLongStory};

const [name, ...rest] = process.argv.slice(2);
try {
    if (!Object.hasOwn(commands, name)) throw new Error(`usage: stories ${Object.keys(commands).join('|')}`);
    commands[name](...rest);
} catch (error) {
    // Left uncaught, an error from inkjs would print its whole minified source as "the failing line".
    console.error(error.message);
    process.exitCode = 1;
}
