=== rite

= arrival
最后一段楼梯，中间被很小很小的脚磨得凹了下去。
-> END

= tallow
tallow?calm "这是我的最后一段了。我一直省着，想看点值得看的。"
vessa?calm "达鲁鲁尔在上面，对吧？它来守那扇门了。"
{memories == 4:
    tallow?smile "来了。不过四块石头你都听过了，你比它自己还明白它。"
- else:
    tallow?grave "来了。它并不坏，你知道。它只是醒得太久了。"
}
tallow?calm "告诉我，小学徒。点灯人是做什么的？"
+ vessa "把灯点亮。"
    tallow?calm "那是一半。这一半，随便哪个傻瓜拿根火柴都会。"
    vessa?calm "到了时候，再把它们熄掉。"
+ vessa "把灯熄掉。"
-
tallow?smile "这就对了。下来的时候把我也熄了，好吗？我想歇歇了。"
-> END

= tallow_again
tallow?smile "去吧。我想瞧瞧自己在日光底下是什么颜色。"
-> END

= darurur
darurur?glare "第四十个。在那儿。把它给我，我会永远留着它。"
vessa?firm "它不想被留着。它想要发生。"
darurur?stare "我目送七万个走出那扇门。我一直以为那是同一个，是它每天回来看我。"
{vJokerMemory:
    vessa?sad "我知道。告诉你的那个人，后悔了一辈子。"
- else:
    vessa?sad "唉，达鲁鲁尔。"
}
darurur?glare "一个也不许再走。我不会移开目光。我做不到。"
vessa?firm "那只好我来帮你了。"
-> END

= sleep
darurur?weary "我的屏幕在变暗。我要是不看着，就会出可怕的事，那就全是我的错。"
vessa?calm "我也这么想过。我睡着过一回，太阳就四十个夜晚没升起来。"
darurur?weary "那不是因为你。那是因为我。"
vessa?happy "是啊。我现在知道了。我那时只是困了。"
+ vessa "睡吧。我来守夜。"
    darurur?weary "你会告诉我，它们是什么颜色的吗？"
    vessa?calm "每一个都告诉你。"
+ vessa "明天还会有新的早晨。"
    darurur?weary "不是同一个了。"
    vessa?calm "不是。可你还是会喜欢它的。"
-
darurur?asleep "啊。原来黑暗，是软软的。"
-> END

= farewell
zizare?bright "大家都在！它们在等我！"
vessa?sad "你可以再待一会儿。就一夜。都四十夜了，没人会发觉的。"
zizare?dim "你要是开口，我就留下。你要我留下吗？"
+ vessa "不。去发生吧。"
+ vessa "我很想。可是，不。"
-
{vGuidingLightMemory:
    zizare?bright "婆婆的光，我还留着一些。我把它放在最前头，好让你看见。"
- else:
    zizare?bright "那就往东看。粉红色的那个就是我。"
}
vessa?happy "晚安，齐扎雷。"
zizare?bright "傻瓜。是<b>早安</b>。"
-> END

= pim
大家都说，马上要有一盏特别大的灯了。 # 皮姆
最大的一盏。你永远也飞不到的，知道吗。 # 维莎
永远？飞上一整天也飞不到？ # 皮姆
啊，那可太完美了。
-> END

= pim_again
我的翅膀看着还行吗？ # 皮姆
-> END
