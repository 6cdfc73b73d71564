// The title and the sign-in
VAR vPressAnyKey = "Press any key"
VAR vSavesItself = "The game saves itself at every lamp you light.   © Quellmark"
VAR vAgeNotice = "For Ages 7 and Up"
VAR vAgeNoticeText = "Corvane has dark places, a few frights and some flashing light. It has no blood, no purchases, and never uses the network. Remember to rest your eyes."
VAR vWhoClimbs = "Who Is Climbing?"
VAR vAccountHelp = "Each name keeps its own place in the tower.<br>Leave it empty for the journey that the game starts with."
VAR vHoldToSkip = "Hold to skip"

// The ending
VAR vEndingMornings = "Forty mornings rose at once."
VAR vEndingValley = "In the valley they still talk of it: the day that took a week to finish arriving."
VAR vEndingLamps = "Vessa walked home, and put out the lamps one by one."
VAR vEndingOriel = "She left Oriel's for last."
VAR vEndingSleep = "Then she slept. And the morning came anyway."

// The credits
VAR vCreditsThanks = "Thank you for keeping the watch."
VAR vThanksHint = "Thank you for playing. Hold any key to go on."

=== prologue
= mornings
Mornings are living things. Each is born among the roots of Corvane, climbs the tower in the dark, and is let go from the top.
-> END
= dark
Forty nights ago, none came out. None has come out since.
-> END
= oriel
Old Oriel, who lit the valley's lamps, went up to ask why. She did not come back.
-> END
= watch
Her apprentice had the watch on the night the dark began. She fell asleep. She has told no one.
-> END
= follow
Tonight Vessa takes the last of the oil, and follows.
-> END
= stair
The very first stair is rotten.
-> END

// The credits, each a name and then its office.
=== credits
<b>Quellmark</b>
A game by
<b>Vessa, Oriel, Zizare and Darurur</b>/nTallow, in six parts/nand Pim
With
<b>SDL, Box2D, OpenAL Soft, FreeType,/nHarfBuzz, Vorbis, Theora and ink</b>
Built on
<b>Vollkorn and WenQuanYi Micro Hei</b>
Set in
-> END
