=== rite

= arrival
The last stair was worn in the middle, by very small feet.
-> END

= tallow
tallow?calm "This is the last of me. I was saving it for something worth seeing."
vessa?calm "Darurur is up there, isn't it? It has come to guard the door."
{memories == 4:
    tallow?smile "It has. But you have heard all four stones, so you know it better than it knows itself."
- else:
    tallow?grave "It has. It is not wicked, you know. It has only been awake for a very long time."
}
tallow?calm "Tell me, apprentice. What does a lamplighter do?"
+ vessa "She lights the lamps."
    tallow?calm "That is half. Any fool with a match can do that half."
    vessa?calm "And she puts them out, when it's time."
+ vessa "She puts them out."
-
tallow?smile "There. Do me on your way down, would you? I should like a rest."
-> END

= tallow_again
tallow?smile "Go on. I want to find out what colour I am by daylight."
-> END

= darurur
darurur?glare "FORTY. THERE IT IS. GIVE IT TO ME, AND I WILL KEEP IT FOR EVER."
vessa?firm "It doesn't want to be kept. It wants to happen."
darurur?stare "I HAVE WATCHED SEVENTY THOUSAND GO THROUGH THAT DOOR. I THOUGHT IT WAS THE SAME ONE, COMING BACK TO SEE ME."
{vJokerMemory:
    vessa?sad "I know. The one who told you was sorry for the rest of his life."
- else:
    vessa?sad "Oh, Darurur."
}
darurur?glare "NOT ONE MORE. I WILL NOT LOOK AWAY. I CANNOT."
vessa?firm "Then I'll have to help you."
-> END

= sleep
darurur?weary "MY SCREENS ARE GOING DARK. IF I STOP WATCHING, SOMETHING TERRIBLE WILL HAPPEN, AND IT WILL BE MY FAULT."
vessa?calm "I thought that too. I fell asleep once, and the sun didn't rise for forty nights."
darurur?weary "THAT WAS NOT YOU. THAT WAS ME."
vessa?happy "Yes. I know that now. I was only tired."
+ vessa "Sleep. I'll take the watch."
    darurur?weary "YOU WILL TELL ME WHAT COLOUR THEY WERE?"
    vessa?calm "Every one."
+ vessa "There will be a new one tomorrow."
    darurur?weary "NOT THE SAME ONE."
    vessa?calm "No. You'll like it anyway."
-
darurur?asleep "oh. it is quite soft, the dark."
-> END

= farewell
zizare?bright "They're all here! They waited for me!"
vessa?sad "You could stay a bit. One more night. No one would notice, after forty."
zizare?dim "I would, if you asked me. Are you asking?"
+ vessa "No. Go and happen."
+ vessa "I want to. But no."
-
{vGuidingLightMemory:
    zizare?bright "I've still got some of the lady's light. I'll put it near the front, where you can see."
- else:
    zizare?bright "Look east, then. I'll be the pink one."
}
vessa?happy "Good night, Zizare."
zizare?bright "Silly. Good <i>morning</i>."
-> END

= pim
Everyone says there's about to be a really big lamp. # Pim
The biggest. You'll never reach it, you know. # Vessa
Never? Not if I fly all day? # Pim
Oh, that's perfect.
-> END

= pim_again
How do my wings look? # Pim
-> END
