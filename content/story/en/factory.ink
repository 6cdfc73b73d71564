=== factory

= arrival
The Factory had made one thing, once, and had been keeping it awake ever since.
-> END

= tallow
tallow?grave "Softly, now. There is a snuffer ahead."
vessa?ask "Like the little brass cone on Oriel's pole?"
tallow?grave "With legs. They were made to put the tower's lamps out at dawn. Forty nights with no dawn, and they will put out anything warm."
+ vessa "How do I fight it?"
    tallow?smile "You are four feet tall and wearing a scarf. You run."
+ vessa "Poor thing."
    tallow?calm "Yes. Pity it from a distance."
-
tallow?calm "A bright light makes it think that it has missed the morning, and it hides for shame."
vessa?sad "I know how it feels."
-> END

= tallow_again
tallow?grave "Keep a light between you and it. I would come, but I am exactly what it likes."
-> END

= darurur
darurur?stare "I SEE YOU. I SAW YOU FALL. I SAW YOU CLIMB. I SEE EVERYTHING, ALL THE TIME."
vessa?afraid "There's something moving behind the screens. Those are... <w=0.4>those are the mornings!"
darurur?stare "THIRTY-NINE. THEY ARE SAFE. NONE OF THEM WILL EVER HAVE TO GO OUTSIDE."
darurur?glare "ONE IS MISSING. YOU HAVE A LANTERN. WHAT IS IN THE LANTERN?" # yes timer # timer 7
+ vessa "..."
    darurur?glare "THE OLD ONE WOULD NOT TELL ME EITHER."
+ vessa "Lamp oil. It's only a lamp."
    darurur?glare "THAT IS WHAT THE OLD ONE SAID."
+ vessa "Let them go!"
    darurur?glare "THEY DO NOT COME BACK. DID NO ONE TELL YOU? THEY DO NOT COME BACK."
-
darurur?glare "HOLD STILL. I AM GOING TO LOOK AT YOU VERY HARD."
vessa?firm "Shelter. When it starts to glow, get under shelter."
-> END

= leaving
Thirty-nine, it had said. Tallow had counted forty.
-> END

= pim
There's an enormous light in there. The biggest I ever saw. # Pim
Then why are you out here? # Vessa
It's crying. I don't want one that's crying. # Pim
-> END

= pim_again
Stay in the shade. I never thought I'd say that. # Pim
-> END
