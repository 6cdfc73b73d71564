=== dungeon

= arrival
No one was ever locked in the Dungeon. It was where the tower kept its damp.
-> END

= tallow
vessa?ask "Tallow? How did you get here before me?"
tallow?smile "I was a very long candle. They cut me in six."
+ vessa "Did it hurt?"
    tallow?calm "One gets about more."
+ vessa "Which one is really you?"
    tallow?calm "Light one lamp from another and ask me which has the real flame."
-
tallow?calm "You will meet spirits further on. Crumbs, really: what the mornings shed on the stairs."
tallow?grave "Use them kindly. And if you feel watched, that is because you are."
-> END

= tallow_again
tallow?calm "What is too heavy to lift can be pushed. What is too small to climb can be encouraged."
-> END

= spirit
vessa?ask "Hello. Are you lost too?" # pause
vessa?happy "You're warm! You're the bit of the morning that makes the shadows long and the bread rise."
vessa?calm "Come along, then. I expect we can find you something to make bigger."
-> END

= leaving
Another chalk ring, and under it: WET STEPS. WHO DESIGNED THIS?
-> END

= pim
I tried a glowing mushroom. # Pim
How was it? # Vessa
Damp. It didn't even notice. # Pim
-> END

= pim_again
We've agreed to stay friends. # Pim
-> END
