=== memory

= joker
joker "我是塔里的小丑，谁都能让我逗笑，只有那个守望者不笑。"
joker "每天天亮，它都送早晨出门，说一句“明天见”。天天如此！于是有一天，我凑了过去。"
joker "我说，你知道那从来不是同一个吧？刚才那个没啦，老灯泡。它们不会回来的。"
joker "而且那是真话。坏就坏在这儿。"
-> END

= architect
architect "早晨们老从楼梯上滚下去，我便给它们造了个守望者。我最得意的作品。"
architect "一百只眼睛，好让它什么都不漏看。再加一颗心，好让它愿意去看。"
architect "图纸我核对了十一遍。好多年后，我半夜惊醒，才想起漏掉了什么。"
architect "眼皮。"
-> END

= thief
thief "我是来偷铜的。这一点得说清楚。"
thief "可最底下那块屏幕后头，有个小家伙，鼻子贴在玻璃上。"
thief "我一路跑到门口，身上还着了点火。有个拿长杆的老太太说：给我，你抱得不对。"
thief "这辈子偷到的最好的东西，我却送了人。别说出去。"
-> END

= guiding_light
oriel "维莎。我叫你待在家里，所以我估摸着你很快就到。"
oriel "小家伙快灭了，我的油也用完了。我已经得了七十年的早晨。剩下这点儿，就匀给它吧。"
oriel "我知道你睡着了。你以为那条毯子是谁给你盖的？"
oriel "从来就不是你的错，孩子。好了，剪剪灯芯，把这一趟走完。"
-> END

= joker_heard
vessa?sad "这一切，竟是因为一个玩笑。"
-> END

= architect_heard
vessa?sad "它从没睡过。一次也没有。"
-> END

= thief_heard
vessa?happy "“抱得不对。”是她没错。她救出了一个！"
-> END

= guiding_light_heard
vessa?sad "我还纳闷过那条毯子呢。"
vessa?firm "是，奥莉尔。"
-> END
