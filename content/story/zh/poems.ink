// A poem's first line is its title. Its postscript is shown only to those who have seen the dawn.
=== poem

= roots
给早晨的摇篮曲
嘘，小小的清早，睡在树根旁，
睫毛挂着露水，脚上沾着夜凉。
有一道楼梯要爬，有一扇门要过，
还有一座山谷，不知道你的模样。
-> END

= roots_after
如今它知道了。
-> END

= damp
潮气的话
我也曾是一朵云，看得很远。
进来躲一躲雨，和你一般。
这里安稳，安静，从不出错。
安稳安静的地方，别待太多年。
-> END

= damp_after
有人留了一扇门没关。我也许会出去走走。
-> END

= water
捧水须知
攥紧拳头，一滴也不剩。
拢起手心，便有了一捧。
喝下去，或者捧着走一程。
谁也没说过，它会为你停。
-> END

= water_after
你的手还是湿的。那就是你留下的。
-> END

= round
点灯人的一趟路
日头落下，沿街往上行，
一家门前，分一点光明。
长夜过去，沿街往下走，
一盏一盏，道谢，再熄灯。
-> END

= round_after
然后上床睡觉。（奥）
-> END
