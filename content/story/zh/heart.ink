=== heart

= waking
vessa?sad "哎哟。我踩上去的时候，那级台阶明明还在。<w=1.6>" # yes auto # pause 0.4
vessa?firm "灯还在，围巾还在，膝盖也还在。那就往上走。<w=1.6>" # yes auto # pause 0.4
-> END

= tallow
tallow?calm "小心蜡油。这一季你是第二个来的点灯人，不过从天花板上来的，你是头一个。"
vessa?ask "第二个？头一个是不是位老太太，灰辫子，主意特别大？"
tallow?smile "大得很。她说我连蜡都滴得不对。我叫老烛。"
{vMetBefore:
    tallow?calm "我们是不是见过？算了。早晨嘛，总是一个接一个的。"
}
vessa?happy "那就是奥莉尔！我叫维莎，是她的学徒。她来查太阳为什么不升起来了。"
- (questions)
+ {not vTellMeAboutThisPlace} vessa "跟我说说这个地方吧。"
    -> place -> questions
+ {not vWhatAboutTheTower} vessa "这座塔是做什么的？"
    -> tower -> questions
+ vessa "出口在哪儿？"
-
~ vWayOut = true
tallow?calm "往上。我们这儿只有这一个方向。奥莉尔三十个夜晚前上去了，一直没下来。"
vessa?firm "那我去接她。顺便把早晨也接回来。"
tallow?smile "路过灯柱就把它点亮。你要是摔了，它们会记得你走到了哪儿。"
-> END

= place
~ vTellMeAboutThisPlace = true
tallow?calm "这里是塔心。早晨就在这儿出生，每夜一个，跟猫差不多大。"
vessa?ask "早晨是<b>生</b>出来的？"
tallow?smile "不然你以为它们是哪儿来的？"
->->

= tower
~ vWhatAboutTheTower = true
tallow?calm "科维恩是它们的楼梯。每个早晨都摸黑爬上去，从塔顶迈出一步，那就是天亮。"
tallow?grave "自打上一回天亮，已经上去四十个了。我数着呢。"
vessa?sad "四十个夜晚。是啊。是从哪一夜开始的，我清清楚楚。"
->->

= door
vessa?ask "门上有个粉笔记号。一个圈，中间一道杠。"
vessa?happy "是奥莉尔的！她每查完一盏灯，都会画上这个。"
vessa?sad "她从没问过，那天夜里我为什么不吭声。我本该告诉她的。"
vessa?firm "等找到她，我就说。"
-> END

= arrival
高处，有什么东西转过头来，看了一眼。
-> END

= leaving
所有的根都朝一个方向长，像被梳向天空的头发。
她从没离自己的床这么远过。
-> END

= pim
你是灯吗？ # 皮姆
不是。我只管点灯。 # 维莎
哦。我叫皮姆。我在找一盏值得扑上去的灯。 # 皮姆
我姨妈找了盏小夜灯就凑合了。我可不想这么过一辈子。
-> END

= pim_again
你真的确定你不是灯？ # 皮姆
-> END
