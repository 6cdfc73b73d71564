// The second language, with its faults: a stitch, a word and a portrait are missing, and a speaker is misspelt.
VAR count = 0
-> meeting

=== meeting
= first
talow?calm "小心蜡油。"
+ vessa "你是谁？"
    tallow "一根蜡烛。"
+ vessa "再见。"
- -> END

=== round
- (top)
~ count++
+ vessa "再来一次。" -> top
