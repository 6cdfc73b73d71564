=== astral

= arrival
Here the builders had run out of stone, and carried on regardless.
-> END

= zizare
vessa?ask "That's Oriel's shawl. There's something wrapped up in it." # name unknown
zizare?dim "Is it time? I'm not late, am I?"
+ vessa "Only a little."
    zizare?dim "Oh, good. I had a lovely pink planned."
+ vessa "Forty nights late."
    zizare?dim "Oh. The birds will be so cross."
-
vessa?happy "You're the missing morning!"
zizare?bright "I'm Zizare. The lady kept me warm. Then she got very quiet, and very bright, and then I was by myself." # name known # glow
vessa?sad "..."
zizare?dim "I can't get up. I think I've gone out."
vessa?firm "Then it's lucky I'm a lamplighter. Wait here. I'll find you something to burn."
-> END

= tallow
tallow?calm "Excuse my not getting up. This piece of me is mostly puddle."
vessa?sad "You knew about Oriel."
tallow?grave "I saw it from here. It was the best light I ever saw anyone make, and I am in the trade."
+ vessa "Why didn't you tell me?"
    tallow?grave "Down there you would have had to carry it alone. Up here you have company."
+ vessa "Was she frightened?"
    tallow?smile "She was annoyed. She had left soup on."
-
tallow?calm "She left a stone further along. Stop and listen to it. The morning can wait one more minute."
-> END

= tallow_again
tallow?calm "It is all right to drip a little. I do."
-> END

= aurora
zizare?bright "Is that the sky? It's so big. Do I have to fill all of it?"
vessa?calm "You start at one edge. Try a little." # pause
vessa?happy "Zizare, it's beautiful!"
zizare?bright "That's only practice. Vessa, what do I do when I've finished being morning?"
vessa?sad "You turn into the day, I suppose. And then you're something that happened."
zizare?bright "Oh, I'd like to happen."
-> END

= leaving
There were no more chalk marks. Vessa found the chalk, and made one.
-> END

= pim
Stars! Thousands! I don't know where to start. # Pim
They're further off than they look. # Vessa
So was the moon, and that was only in a pond. # Pim
-> END

= pim_again
Who's your friend? Is your friend seeing anyone? # Pim
-> END
