// The title and the sign-in
VAR vPressAnyKey = "按任意键开始"
VAR vSavesItself = "每点亮一盏灯，游戏都会自动保存。   © Quellmark"
VAR vAgeNotice = "适合 7 岁及以上"
VAR vAgeNoticeText = "本游戏含有黑暗的场景、少许惊吓和闪烁的光线，没有血腥内容，没有付费项目，也从不联网。请记得让眼睛休息。"
VAR vWhoClimbs = "是谁在登塔？"
VAR vAccountHelp = "每个名字都有自己的进度。<br>留空则回到游戏启动时的那段旅程。"
VAR vHoldToSkip = "长按跳过"

// The ending
VAR vEndingMornings = "四十个清晨一齐升起。"
VAR vEndingValley = "山谷里的人至今还说起它：那一天，足足用了一个星期才亮完。"
VAR vEndingLamps = "维莎走回家去，把灯一盏一盏熄灭。"
VAR vEndingOriel = "奥莉尔的那一盏，她留到了最后。"
VAR vEndingSleep = "然后她睡着了。清晨照样来了。"

// The credits
VAR vCreditsThanks = "谢谢你守了这一夜。"
VAR vThanksHint = "长按任意键继续"

=== prologue
= mornings
清晨是有生命的。每一个都诞生在科尔文的根须之间，在黑暗中登上高塔，再从塔顶被放飞。
-> END
= dark
四十夜之前，清晨没有出来。从那以后，再也没有。
-> END
= oriel
为山谷点灯的老奥莉尔上塔去问缘由。她没有回来。
-> END
= watch
黑暗降临的那一夜，守夜的是她的学徒。她睡着了。这件事她没有告诉任何人。
-> END
= follow
今夜，维莎带上最后一点灯油，追了上去。
-> END
= stair
第一级台阶，就是朽的。
-> END

// The credits, each a name and then its office.
=== credits
<b>Quellmark</b>
制作
<b>维莎、奥莉尔、齐扎雷、达鲁鲁尔</b>/n分成六截的老烛/n还有皮姆
登场
<b>SDL, Box2D, OpenAL Soft, FreeType,/nHarfBuzz, Vorbis, Theora, ink</b>
技术
<b>Vollkorn、文泉驿微米黑</b>
字体
-> END
