=== factory

= arrival
工厂只造过一样东西，此后便一直忙着不让它睡着。
-> END

= tallow
tallow?grave "轻点儿。前头有个熄灯怪。"
vessa?ask "就像奥莉尔长杆上那个小铜罩？"
tallow?grave "长了腿的。它们本是天亮时给塔里熄灯的。四十夜没有天亮，如今只要是暖的，它们都要扑灭。"
+ vessa "我该怎么对付它？"
    tallow?smile "你就这么点儿高，还围着条围巾。跑啊。"
+ vessa "怪可怜的。"
    tallow?calm "是啊。离远点儿可怜它。"
-
tallow?calm "见了强光，它会以为自己误了天亮，羞得躲起来。"
vessa?sad "我懂那种滋味。"
-> END

= tallow_again
tallow?grave "让光挡在你和它中间。我倒想陪你去，可我正合它的胃口。"
-> END

= darurur
darurur?stare "我看见你了。我看见你跌落。我看见你攀爬。我看见一切，一刻不停。"
vessa?afraid "屏幕后面有东西在动。那些是……<w=0.4>那些是早晨！"
darurur?stare "三十九个。它们很安全。它们谁也不必再到外面去。"
darurur?glare "少了一个。你有一盏灯。灯里装的是什么？" # yes timer # timer 7
+ vessa "……"
    darurur?glare "那个老的也不肯告诉我。"
+ vessa "灯油。这只是一盏灯。"
    darurur?glare "那个老的也是这么说的。"
+ vessa "放了它们！"
    darurur?glare "它们不会回来。没人告诉过你吗？它们不会回来。"
-
darurur?glare "别动。我要好好地、仔细地看你。"
vessa?firm "找掩护。它一开始发亮，就躲到掩护底下去。"
-> END

= leaving
它说，三十九个。可老烛数的是四十个。
-> END

= pim
里头有一团好大的光。我从没见过那么大的。 # 皮姆
那你怎么还在外头？ # 维莎
它在哭。我不想要一盏在哭的。 # 皮姆
-> END

= pim_again
待在暗处。真没想到我会说这种话。 # 皮姆
-> END
