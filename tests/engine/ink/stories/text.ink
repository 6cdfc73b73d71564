// Glue, whitespace, tags, sequences and the text of functions.
# title: Text
# by nobody
VAR name = "Vessa"
VAR kept = ""
EXTERNAL outside(x)
- (again)
Spaces   are 	 collapsed {""} {" "} here.
Glued <>
{true: across} <>

{false: nothing}
lines.
A line
<> joined from below.
A line {silent()}
{silent()}
then {two_lines()} and after.
~ two_lines()
<> glued to a function.
{nested()}
A
{late()}
B {blank_first()} C
~ kept = "{two_lines()}"
[{kept}]
~ kept = "a {name} {&b|c} {nested()}"
{kept} {outside(2)}
# alone
# tag {name} {&x|y} {1 + 1}
Tagged. # one # two   words
Red {&apples # fruit|wine # drink|sky}.
Before <>
-> hop ->
<> after.
{stopping:
  - First.
  - Second,
    on two lines.
  - Last.
}
{shuffle:
  - Ace.
  - King.
  - Queen.
  - Knave.
}
{shuffle once:
  - Sun.
  - Moon.
}
{shuffle stopping:
  - Rain.
  - Snow.
  - Fog.
}
{~a|b|c} {&{~d|e}|f|} {!g||h} {i|j|-> hop ->|k}
{again:
  - 1: one
  - 2: two
  - else: many
}
{
  - again % 2 == 0: even
  - again > 4: <> late
}
Ünïcode 塔 \# \{ \| stays.
+ [{name} {&waits|walks} {short()}]
+ {short()} go[es # t{again}]ing on
+ \ {&Yes|No}[]
  <> indeed
- -> again

== hop
hop
->->

== function silent()
~ return

== function short()
~ return "so"

== function two_lines()
one
two

== function nested()
{silent()}
<{two_lines()}>
{false: never}

== function late()
{true:
    late
}

== function blank_first()
{false: no}
~ silent()
text
~ return 4

== function outside(x)
~ return x + 1
