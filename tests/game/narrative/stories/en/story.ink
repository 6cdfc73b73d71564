// The first language of a small tale, against which the second is checked.
VAR vHello = "Hello"
VAR count = 0
-> meeting

=== meeting
= first
tallow?calm "Mind the wax."
+ vessa "Who are you?"
    tallow?smile "A candle."
+ vessa "Goodbye."
- -> END

= again
tallow "Again."
-> END

=== round
- (top)
~ count++
+ vessa "Once more." -> top
