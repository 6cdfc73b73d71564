// A poem's first line is its title. Its postscript is shown only to those who have seen the dawn.
=== poem

= roots
Cradle Song for a Morning
Hush, little early, asleep in the root,
with dew on your eyelash and dark on your foot.
There's a stair to be climbed and a door to go through,
and a valley that doesn't yet know about you.
-> END

= roots_after
It knows now.
-> END

= damp
What the Damp Said
I was a cloud once. I had a view.
I came in to shelter, the way that you do.
It's safe, and it's quiet, and nothing goes wrong.
Don't stay where it's safe and it's quiet too long.
-> END

= damp_after
Someone has left a door open. I may go out.
-> END

= water
Instructions for Holding Water
Make a fist, and you have none.
Make a cup, and you have some.
Drink, or carry it a way.
No one said that it would stay.
-> END

= water_after
Your hands are still wet. That is what you keep.
-> END

= round
The Lamplighter's Round
Up the street at close of day,
give a little fire away.
Down the street when night is done,
thank them, darken them, each one.
-> END

= round_after
Then go to bed. (O.)
-> END
