// What story_test.cpp drives through the interface.
LIST memories = (door), lamp
VAR score = 0
VAR title = "Tower"
VAR zero = 0
-> gate

== gate
= arrive
At the gate. # first
~ score = 1
Still at the gate.
* [Knock] -> yard(2)
* [Leave] -> END

== yard(dogs)
{dogs} dogs, score {score}, remembering {memories}.
-> END

== function add(a, b)
Adding.
~ score++
~ return a + b

== function divide(a, b)
~ return a / b

== function forever(x)
~ return forever(x + 1)

== by_zero(a)
Before.
{a / zero}
-> END

== recursion(a)
{forever(a)}
-> END

== endless_loop(a)
-> endless_loop(a)

== endless_line(a)
more <> -> endless_line(a)

== endless_lines(a)
More.
-> endless_lines(a)

== endless_tunnel(a)
-> endless_tunnel(a) ->
->->

== endless_thread(a)
<- endless_thread(a)
-> DONE

== endless_string(a)
-> endless_string("{a}{a}")

== bad_operands(a)
{title - a}
-> END

== stray_return(a)
->->

== skipped_temporary(a)
-> past
~ temp unseen = 1
- (past) {unseen}
-> END
