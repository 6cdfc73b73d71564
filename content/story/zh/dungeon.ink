=== dungeon

= arrival
地牢里从没关过人。这儿是高塔存放潮气的地方。
-> END

= tallow
vessa?ask "老烛？你怎么跑到我前头来了？"
tallow?smile "我本来是根很长的蜡烛。他们把我切成了六段。"
+ vessa "疼吗？"
    tallow?calm "能去的地方倒是多了。"
+ vessa "哪一段才是真的你？"
    tallow?calm "你用一盏灯点亮另一盏，再来问我哪朵火苗是真的。"
-
tallow?calm "再往前你会遇到精灵。其实就是些碎屑，早晨爬楼梯时掉下来的。"
tallow?grave "好好待它们。还有，要是觉得有谁在看你，那是因为真的有。"
-> END

= tallow_again
tallow?calm "搬不动的，可以推。太矮够不着的，可以鼓励它长一长。"
-> END

= spirit
vessa?ask "你好呀。你也迷路了吗？" # pause
vessa?happy "你是暖的！你就是早晨里让影子变长、让面团发起来的那一点儿。"
vessa?calm "那就一起走吧。总能找到点什么，让你把它变大。"
-> END

= leaving
又一个粉笔圈，底下写着：台阶太滑。这是谁设计的？
-> END

= pim
我试了一朵会发光的蘑菇。 # 皮姆
怎么样？ # 维莎
潮乎乎的。它压根没注意到我。 # 皮姆
-> END

= pim_again
我们说好了，还是做朋友。 # 皮姆
-> END
