=== astral

= arrival
造塔的人到这儿用光了石头，却照样往上造。
-> END

= zizare
vessa?ask "那是奥莉尔的披肩。里头裹着什么东西。" # name unknown
zizare?dim "到时候了吗？我没迟到吧？"
+ vessa "只迟了一点点。"
    zizare?dim "那就好。我准备了一种很好看的粉红色。"
+ vessa "迟了四十个夜晚。"
    zizare?dim "啊。鸟儿们一定气坏了。"
-
vessa?happy "你就是少了的那个早晨！"
zizare?bright "我叫齐扎雷。那位婆婆一直暖着我。后来她变得很安静，很亮，再后来就只剩我自己了。" # name known # glow
vessa?sad "……"
zizare?dim "我站不起来。我好像灭了。"
vessa?firm "那算你走运，我是点灯的。在这儿等着，我去给你找点能亮的东西。"
-> END

= tallow
tallow?calm "恕我不起身了。我这一段，多半已经是一摊了。"
vessa?sad "奥莉尔的事，你早就知道。"
tallow?grave "我在这儿看见的。那是我见过最好的光，我可是内行。"
+ vessa "你为什么不告诉我？"
    tallow?grave "在底下，你得一个人扛着。到了这儿，你有伴了。"
+ vessa "她害怕吗？"
    tallow?smile "她挺恼火。家里的汤还炖着呢。"
-
tallow?calm "她在前头留了一块石头。停下来听听吧。早晨再多等一分钟也无妨。"
-> END

= tallow_again
tallow?calm "淌几滴也没关系。我也淌。"
-> END

= aurora
zizare?bright "那就是天空吗？好大。我得把它全都填满吗？"
vessa?calm "从一条边开始就行。先试一点点。" # pause
vessa?happy "齐扎雷，真好看！"
zizare?bright "这只是练习。维莎，等我当完了早晨，接下来做什么呢？"
vessa?sad "大概就变成白天吧。再后来，你就成了一件发生过的事。"
zizare?bright "啊，我很想发生。"
-> END

= leaving
再没有粉笔记号了。维莎找到那截粉笔，自己画了一个。
-> END

= pim
星星！成千上万！我都不知道先扑哪一颗。 # 皮姆
它们比看上去远得多。 # 维莎
月亮也是，它还只是在池子里呢。 # 皮姆
-> END

= pim_again
你那位朋友是谁？它身边有飞蛾了吗？ # 皮姆
-> END
