// Choices, gathers, labels, counts, tunnels and threads.
VAR exit = -> roof
VAR oil = 3
-> hall

== hall
The hall, visit {hall}, turn {TURNS()}, {TURNS_SINCE(-> cellar)} since the cellar.
- (top) {top > 1: Again ({top}).}
<- lamp(-> top)
<- gossip
* (asked) "Who is there?"[] she called. # voice
  * * Listen[.], and hear nothing.
      * * * Wait.
      * * * [Go on] She went on.
      - - - (deep) Deep {deep}.
  * * (shout) Shout {~twice|thrice}.
  - - Quiet{shout:, after the shout}.
* {asked} {not cellar} [Whisper] -> cellar ->
+ [Stairs ({CHOICE_COUNT()})] -> stairs.landing
+ {top > 2} Leave # before [now # inside] at last # after
  -> exit
+ [Begin again] -> hall
+ Down -> cellar -> pantry(2) -> top
- Gathered {READ_COUNT(-> asked)} {stairs} {stairs.landing} {stairs.first}.
-> top

= gossip
Someone mutters.
* [Eavesdrop] {&Rats.|Ghosts.} -> top
* {oil < 2} Ask for oil
  ~ oil += 2
  -> hall
- -> DONE

== lamp(-> back)
~ temp before = oil
+ {oil > 0} [Burn oil]
  ~ oil--
  From {before} to {oil}.
  -> back

== cellar
It is damp.
* Dig -> pantry(1) ->
* Flee
  ->-> stairs
* [Lie down]
  ->-> rest(3)
+ ->
  Nothing is left here.
- ->->

== pantry(jars)
{jars} jar{jars > 1:s}.
->->

== rest(hours)
She sleeps {hours} hours.
~ exit = -> stairs.first
-> hall.top

== stairs
= first
The first step. -> landing
= landing
- (loop) {!One.|Two.|Three.}
+ {loop < 5} [Up] -> loop
* [Back to the first] -> first
* Out -> stairs
+ [Hall] -> hall
+ {TURNS_SINCE(-> loop) == 0 and exit == -> roof} [Roof] -> roof

== roof
Stars.
* [Stay] -> END
* [Return] -> hall
* -> DONE
