=== memory

= joker
joker "I was the tower's fool, and I could get a laugh out of anyone but the watchman."
joker "Every dawn it waved the morning off and said, SEE YOU TOMORROW. Every dawn! So one day I leaned in."
joker "I said, you do know it's never the same one? That one's gone, old lamp. They don't come back."
joker "It was true, too. That's what was wrong with it."
-> END

= architect
architect "The mornings kept tumbling off the stairs, so I built them a watchman. My finest work."
architect "A hundred eyes, so that it would miss nothing. And a heart, so that it would care to look."
architect "I checked the drawings eleven times. It was years before I woke in the night and knew what I had left out."
architect "Eyelids."
-> END

= thief
thief "I came for the copper. I want that understood."
thief "But there was this little one, behind the bottom screen, with its nose against the glass."
thief "I got as far as the door, a bit on fire. An old woman with a pole said, give it here, you're holding it wrong."
thief "Best thing I ever stole, and I gave it away. Don't tell anyone."
-> END

= guiding_light
oriel "Vessa. I told you to stay at home, so I expect you will be along shortly."
oriel "The little one is going out and I have no more oil. I have had seventy years of mornings. I can spare it what is left."
oriel "I know you fell asleep. Who do you think put the blanket on you?"
oriel "It was never your fault, my girl. Now trim your wick, and finish the round."
-> END

= joker_heard
vessa?sad "All this, from one joke."
-> END

= architect_heard
vessa?sad "It has never slept. Not once."
-> END

= thief_heard
vessa?happy "Holding it wrong. That's her. She got one out!"
-> END

= guiding_light_heard
vessa?sad "I did wonder about the blanket."
vessa?firm "Yes, Oriel."
-> END
