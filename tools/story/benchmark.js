'use strict';

const fs = require('fs');
const {Story} = require('inkjs');
const {compileText, read} = require('./compile');

const scenes = 250; // of twenty lines each

const scene = (number) => `== scene${number}
Vessa "The stair goes on, and this is landing ${number}." # pause 1
Keeper?calm "Few have come so far with the lamp still lit."
~ steps += RANDOM(1, 6)
Vessa "I have counted {steps} steps, {steps > 300: too many to go back|not so many}."
{&The wind drops.|A chain creaks.|Something stirs above.}
Keeper "There is a door here, <>
and a ladder beside it."
* Vessa "I will try the door."
  ~ carried += key
  The hinge gives way with a groan. # sound door
* {steps > 2} [Climb the ladder]
  The rungs are cold.
- Keeper "You carry {carried ? key: a key|nothing}, and you owe me {twice(steps)}."
Vessa "Then I will pay you on the way down."
Keeper?sad "Nobody comes down."
The light leans towards the next flight. # light
She shoulders the battery.
Dust settles where she stood.
-> ${number + 1 < scenes ? `scene${number + 1}` : 'END'}
`;

function writeLongStory(file) {
    const head = 'VAR steps = 0\nLIST carried = key, lamp\n-> scene0\n== function twice(x)\n~ return x * 2\n';
    const body = Array.from({length: scenes}, (_, number) => scene(number)).join('');
    fs.writeFileSync(file, compileText(head + body, file));
}

function loadAndPlay(json) {
    const story = new Story(json);
    let size = 0;
    while (story.canContinue) {
        size += story.Continue().length + story.currentTags.length;
        if (story.currentChoices.length > 0) story.ChooseChoiceIndex(0);
    }
    return size;
}

/** The best of several runs, so that neither start-up nor the warming of the JIT is counted. */
function time(file) {
    const json = read(file);
    let best = Infinity;
    for (let run = 0; run < 15; run++) {
        const start = performance.now();
        loadAndPlay(json);
        best = Math.min(best, performance.now() - start);
    }
    console.log(best);
}

module.exports = {time, writeLongStory};
