=== heart

= waking
vessa?sad "Ow. That stair was there when I put my foot on it.<w=1.6>" # yes auto # pause 0.4
vessa?firm "Lantern, scarf, both knees. Up, then.<w=1.6>" # yes auto # pause 0.4
-> END

= tallow
tallow?calm "Mind the wax. You are the second lamplighter to drop in this season, and the first through the ceiling."
vessa?ask "The second? Was the first an old woman, with a grey plait and opinions?"
tallow?smile "A great many. She told me I was dripping wrong. I am Tallow."
{vMetBefore:
    tallow?calm "Have we done this before? No matter. Mornings are like that."
}
vessa?happy "That's Oriel! I'm Vessa, her apprentice. She came to find out why the sun won't rise."
- (questions)
+ {not vTellMeAboutThisPlace} vessa "Tell me about this place."
    -> place -> questions
+ {not vWhatAboutTheTower} vessa "What about the tower?"
    -> tower -> questions
+ vessa "Which is the way out?"
-
~ vWayOut = true
tallow?calm "Up. It is the only way we have. Oriel took it thirty nights ago, and she has not come down."
vessa?firm "Then I'll fetch her. And the morning too, while I'm there."
tallow?smile "Light the lamp posts as you go. If you fall, they will remember where you were."
-> END

= place
~ vTellMeAboutThisPlace = true
tallow?calm "This is the Heart. Mornings are born here, one a night, about the size of a cat."
vessa?ask "Mornings are <i>born</i>?"
tallow?smile "Where did you suppose they came from?"
->->

= tower
~ vWhatAboutTheTower = true
tallow?calm "Corvane is their staircase. Each one climbs it in the dark and steps off the top, and that is dawn."
tallow?grave "Forty have gone up since the last one stepped off. I counted."
vessa?sad "Forty nights. Yes. I know exactly which night it began."
->->

= door
vessa?ask "There's a chalk mark on the door. A ring with a line through it."
vessa?happy "That's Oriel's! She puts it on every lamp she has checked."
vessa?sad "She never asked why I was so quiet that night. I ought to have told her."
vessa?firm "I'll tell her when I find her."
-> END

= arrival
Far above, something turned to look.
-> END

= leaving
The roots all grew one way, like hair brushed towards the sky.
She had never been so far from her bed.
-> END

= pim
Are you a lamp? # Pim
No. I only light them. # Vessa
Oh. I'm Pim. I'm looking for a lamp worth flying into. # Pim
My aunt settled for a night light. I want more out of life.
-> END

= pim_again
You're quite sure you're not a lamp? # Pim
-> END
